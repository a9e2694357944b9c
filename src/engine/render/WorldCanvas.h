#pragma once

#include "engine/render/Renderer.h"

namespace mm {

struct UiScope;

// Shows the images and labels on and below its object in the world, such as a health bar. They are laid out
// in canvas units, so the object is scaled down. It takes no touches, and has no masks or layout groups.
class WorldCanvas : public Renderer {
public:
    // At this scale a canvas unit is about as large as on the screen's canvases, for a thing the battle's
    // size.
    static constexpr float kUsualScale = 1.0f / 200;

    // Else it lies in its object's x-y plane.
    bool faceCamera = true;
    // Meshes in front of it hide it.
    bool occluded = false;

    void Draw(RenderPass& pass) const override;

private:
    void DrawObject(RenderPass& pass, const SceneObject& object, const mat4& matrix, UiScope scope) const;
};

// A child of `parent` that is a world canvas of the usual scale.
WorldCanvas& AddWorldCanvas(SceneObject& parent, std::string name);

}  // namespace mm
