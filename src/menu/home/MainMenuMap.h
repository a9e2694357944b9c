#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace mm {

class IThemeGraphicChange {
public:
    // The camera is settling on that island.
    virtual void ChangeThemeGraphic(int index) = 0;

protected:
    ~IThemeGraphicChange() = default;
};

// The row of islands behind the home page: one for each chapter reached, and a last one that promises more
// once all are cleared. An island is made when it is first needed, and at most three are active.
class MainMenuMap final : public Component {
public:
    static constexpr float kNarrowFieldOfView = 40;

    Ref<Camera> mapCamera;
    // A child of the camera, one unit square.
    Ref<SceneObject> backgroundTransform;
    Ref<SceneObject> comingSoon;
    Ref<IThemeGraphicChange> themeGraphicChange;
    // World units for each screen width dragged, divided by the frame's seconds.
    float speedMove = 900;
    // From one island to the next.
    float snapLength = 15;
    // How far the camera can be dragged past either end.
    float offsetLength = 3.25f;
    // How much a swipe's direction counts when the camera chooses its island.
    float offsetDirection = 3.25f;
    // The part of the screen that the island is to fill, between the page's buttons. Without it, or while it
    // is hidden, the camera keeps its view.
    Ref<RectTransform> frame;
    // The least that the frame shows around the focus, in world units, and how far ahead of the camera that
    // lies.
    vec2 leastView{0};
    float focusDistance = 0;

    // For a screen of that width to height.
    static float FieldOfView(float aspect);
    static int TotalMap();
    // Makes it if need be.
    SceneObject& Island(int index);

    // Puts the camera on that island at once.
    void OpenThemeGraphic(int index);

    void BeginDraw(const PointerEvent& pointer);
    void Draw(const PointerEvent& pointer);
    void EndDraw(const PointerEvent& pointer);

private:
    void OnStart() override;
    // Fits the view to the frame, which a banner or a notch may have changed.
    void LateUpdate() override;
    // The sky fills the view, whatever the screen's shape.
    void UpdateBackgroundScale();

    // The camera's island, and that many on either side.
    void ShowIslands(int neighbours);
    float CameraX() const { return mapCamera->Node().LocalPosition().x; }
    vec3 CameraAt(float x) const;

    // Where the camera looks from with the focus in the middle of the screen; it is lowered from there.
    vec3 cameraHome{0};
    std::vector<Ref<SceneObject>> islands;
    int currentIsland = 0;
    bool isDragging = false;
    // As a fraction of the screen's width.
    float lastPointerPositionX = 0;
};

}  // namespace mm
