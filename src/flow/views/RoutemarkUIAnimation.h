#pragma once

#include "engine/tween/Tween.h"
#include "flow/views/RoutemarkUICanvas.h"

namespace mm {

class CanvasGroup;

// The show and hide of a UI element whose view has none of its own. Being disabled completes a hide.
class RoutemarkUIAnimation : public Component, protected ShowHideHandshake {
public:
    ElementType element;
    bool ignoreTimeScale = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowCompleted();

    // Both call `apply` with 0 at once, then with their progress, and report when they have reached 1.
    void PlayShow(float seconds, std::function<void(float)> apply);
    void PlayHide(float seconds, std::function<void(float)> apply);

private:
    void Play(float seconds, std::function<void(float)> apply, std::function<void()> onEnd);
};

// Pops the view up with a wobble.
class BubbleUIAnimation final : public RoutemarkUIAnimation {
public:
    Ref<SceneObject> view;
    vec3 startScale{0.9f, 0.9f, 1};
    float durationShow = 0.25f;
    float durationHide = 0.15f;
    Curve curve{{0, 0.002441406f, 8.881391f},
                {0.1966633f, 1.066512f, 2.71777f},
                {0.5494144f, 1.075302f, -1.172683f},
                {0.879574f, 0.8086627f, 0.2559986f},
                {1.001953f, 1.004486f, 2.678603f}};

private:
    void OnShow() override;
    void OnHide() override;
};

// Fades the canvas group on its own object.
class FadeUIAnimation final : public RoutemarkUIAnimation {
public:
    float durationShow = 0.3f;
    float durationHide = 0.3f;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Ref<CanvasGroup> canvasGroup;
};

}  // namespace mm
