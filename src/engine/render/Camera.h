#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Lens.h"
#include "engine/scene/Component.h"

namespace mm {

// Objects on this layer belong to the UI: no camera draws them unless its mask is changed.
inline constexpr int kUiLayer = 5;

// A perspective view of the world, along its object's forward direction, that fills the screen under the UI.
// A base camera draws first and then the cameras of its stack, each over the ones before.
class Camera : public Component {
public:
    // Degrees from the bottom of the screen to its top.
    float fieldOfView = 40;
    // When above zero: a screen narrower than this (width / height) sees more in height, not less in width.
    float designAspect = 0;
    float nearClip = 0.5f;
    float farClip = 200;
    // A bit for each layer that it draws.
    std::uint32_t cullingMask = ~(1u << kUiLayer);

    // An overlay is drawn only from the stack of a base camera.
    bool isOverlay = false;
    // For base cameras. Of several, the one enabled last is drawn.
    Color background = kBlack;
    std::vector<Ref<Camera>> stack;

    float Aspect() const;
    // `fieldOfView` once the design aspect has had its say.
    float VerticalFieldOfView() const;
    Lens CurrentLens() const;

    // Pixels from the lower left corner, and as z the distance ahead of the camera.
    vec3 WorldToScreenPoint(vec3 point) const { return CurrentLens().ToScreen(point); }
    Ray ScreenPointToRay(vec2 screenPoint) const { return CurrentLens().RayThrough(screenPoint); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mm
