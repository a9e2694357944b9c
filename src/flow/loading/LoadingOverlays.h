#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace mm {

class CanvasGroup;
class Label;
class Slider;

// Something that covers the screen while the game waits. The loading controller activates its object for as
// long as it is shown.
class BaseLoadingTypeController : public Component {
public:
    using Callback = std::function<void()>;

    bool IsShow() const { return isShow; }
    BaseLoadingTypeController& On();
    BaseLoadingTypeController& Off();
    // The callback runs when the overlay ends what it is doing. One that is still pending runs first.
    virtual BaseLoadingTypeController& OnCompleted(Callback next);
    virtual BaseLoadingTypeController& SetTime(float seconds);

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // A callback that throws is logged and stays pending.
    void ExecuteCallback();

    bool isShow = false;
    Callback callback;
    float timeExecute = 0;
};

// Is there or not, at once.
class DisplayLoading final : public BaseLoadingTypeController {
public:
    BaseLoadingTypeController& OnCompleted(Callback next) override;

private:
    void OnShow() override { isShow = true; }
    void OnHide() override { isShow = false; }
};

// Fades in and out in game time, and always fades in fully first.
class FadeLoading final : public BaseLoadingTypeController {
public:
    float defaultFadeTime = 0.3f;
    Ref<CanvasGroup> canvasGroup;

    BaseLoadingTypeController& OnCompleted(Callback next) override;
    BaseLoadingTypeController& SetTime(float seconds) override;

private:
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;
    void HoldBackUntilHidden(Callback next);

    bool isShowing = false;
    bool isHiding = false;
    bool isCacheShowCallback = false;
    float timeExecuteHide = 0;
};

// A bar that eases toward its target in real time. Once it is full it fades out and runs its callback.
class ProgressLoading : public BaseLoadingTypeController {
public:
    float hideSpeed = 0.15f;
    Ref<CanvasGroup> canvasGroup;

    float targetProgress = 0;
    void UpdateProgress(float value) { targetProgress = value; }

protected:
    virtual void SetValue(float value) = 0;

private:
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;
    void Fill();

    float currentProgress = 0;
    double lastTime = 0;
    bool isTargetFull = false;
    bool isShowing = false;
};

class ImageLoadingProgress final : public ProgressLoading {
public:
    Ref<Slider> slider;
    Ref<Label> text;

private:
    void OnCreate() override;
    void SetValue(float value) override;
};

}  // namespace mm
