/*
 * Runs the overlays' phases and the callback that waits for them. On and Off start a phase through
 * OnShow and OnHide; for the fade and the bar, LateUpdate moves it on frame by frame and runs the
 * callback at its end. There is one callback slot, so a new callback first makes the pending one
 * run, or is chained behind it when a fade is due to hide before it is fully shown. DisplayLoading
 * has no phases and runs its callback at once.
 */
#include "flow/loading/LoadingOverlays.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "flow/ErrorHandle.h"

namespace mm {
namespace {

// The share of the way to its target that the bar would close in one second at its present pace.
constexpr float kBarPace = 0.9f;

// Moves the group's alpha one frame on, as part of a whole fade of `seconds`. Returns whether it is there.
bool FadeToward(CanvasGroup& group, float alpha, float seconds) {
    // With 0.3 seconds, a frame of 0.03 moves alpha by 0.1. Zero or negative seconds set the
    // target at once, which also avoids the division by zero.
    group.alpha = seconds > 0 ? MoveTowards(group.alpha, alpha, Time::Delta() / seconds) : alpha;
    return group.alpha == alpha;
}

bool RunLogged(const BaseLoadingTypeController::Callback& callback, std::string_view logLine) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        ErrorHandle::LogException(exception, logLine);
        return false;
    }
}

}  // namespace

BaseLoadingTypeController& BaseLoadingTypeController::On() {
    OnShow();
    return *this;
}

BaseLoadingTypeController& BaseLoadingTypeController::Off() {
    OnHide();
    return *this;
}

BaseLoadingTypeController& BaseLoadingTypeController::OnCompleted(Callback next) {
    ExecuteCallback();
    callback = std::move(next);
    return *this;
}

BaseLoadingTypeController& BaseLoadingTypeController::SetTime(float seconds) {
    timeExecute = seconds;
    return *this;
}

void BaseLoadingTypeController::ExecuteCallback() {
    // Taken out first, so that it may make another one pending.
    Callback pending = std::exchange(callback, nullptr);
    // A callback that failed is put back only if it has not made another one pending, so the newer
    // one wins.
    if (pending && !RunLogged(pending, "Execute Callback") && !callback) callback = std::move(pending);
}

BaseLoadingTypeController& DisplayLoading::OnCompleted(Callback next) {
    if (next) RunLogged(next, "Execute Callback");
    return *this;
}

BaseLoadingTypeController& FadeLoading::OnCompleted(Callback next) {
    // Off during the fade-in leaves both flags set: the pending callback then belongs to the end
    // of the fade-in, the new one to the end of the fade-out. An overlay at rest and hidden has no
    // phase to wait for and runs the new one at once.
    if (isShowing && isHiding && callback) {
        HoldBackUntilHidden(std::move(next));
    } else if (!IsLive() && !isShowing && !isShow) {
        if (next) RunLogged(next, "Execute Callback");
    } else {
        // Twice in all: the first may make a held-back one pending.
        ExecuteCallback();
        BaseLoadingTypeController::OnCompleted(std::move(next));
    }
    return *this;
}

void FadeLoading::HoldBackUntilHidden(Callback next) {
    const bool isFirst = !std::exchange(isCacheShowCallback, true);
    // With A pending and B given, A runs when the fade-in ends, and B then takes the slot until
    // the fade-out ends. Setting the slot from in here is possible because ExecuteCallback has
    // moved this function out of it before the call.
    callback = [this, isFirst, shown = std::move(callback), next = std::move(next)] {
        isCacheShowCallback = false;
        RunLogged(shown, "Loading Callback");
        if (isFirst)
            callback = next;
        else if (next)
            next();
    };
}

BaseLoadingTypeController& FadeLoading::SetTime(float seconds) {
    // Hiding is tested first, so after an Off during the fade-in the time applies to the coming
    // fade-out. With neither phase under way the call has no effect.
    if (isHiding)
        timeExecuteHide = seconds;
    else if (isShowing)
        timeExecute = seconds;
    return *this;
}

void FadeLoading::OnShow() {
    // An On during the fade-out keeps the present alpha and rises from there, without a jump to 0.
    if (!isShow) canvasGroup->alpha = 0;
    isShow = isShowing = true;
    isHiding = false;
    timeExecute = defaultFadeTime;
}

void FadeLoading::OnHide() {
    isHiding = IsLive() || isShow;
    timeExecuteHide = defaultFadeTime;
}

void FadeLoading::LateUpdate() {
    if (isShowing) {
        if (!FadeToward(*canvasGroup, 1, timeExecute)) return;
        isShowing = false;
        ExecuteCallback();
    } else if (isHiding && FadeToward(*canvasGroup, 0, timeExecuteHide)) {
        // The flags fall before the callback runs, so that an On made by the callback is not
        // undone.
        isHiding = isShow = false;
        ExecuteCallback();
    }
}

void ProgressLoading::OnShow() {
    // A callback left from the previous run is not carried over into this one, unless it throws.
    ExecuteCallback();
    SetValue(0);
    currentProgress = targetProgress = 0;
    canvasGroup->alpha = 1;
    lastTime = Time::RealNow();
    isTargetFull = false;
    isShow = isShowing = true;
    timeExecute = hideSpeed;
}

void ProgressLoading::OnHide() {
    // isShow stays true, which keeps the object active until LateUpdate has faded it out.
    isShowing = false;
    SetValue(1);
}

void ProgressLoading::LateUpdate() {
    if (isShowing) {
        Fill();
    } else if (isShow && FadeToward(*canvasGroup, 0, timeExecute)) {
        isShow = false;
        ExecuteCallback();
    }
}

void ProgressLoading::Fill() {
    const auto seconds = static_cast<float>(Time::RealNow() - std::exchange(lastTime, Time::RealNow()));
    // A frame after the target has become 1, the bar jumps to it.
    const bool jump = std::exchange(isTargetFull, targetProgress >= 1);
    // After 0.5 seconds the share is 0.45, so a bar at 0 with target 1 goes to 0.45. The clamp
    // keeps a long frame from overshooting the target.
    currentProgress =
        jump ? targetProgress : Lerp(currentProgress, targetProgress, Clamp01(seconds * kBarPace));
    SetValue(currentProgress);
    if (currentProgress >= 1) OnHide();
}

void ImageLoadingProgress::OnCreate() {
    text->SetText(fmt::format("Version {}", Engine::Version()));
}

void ImageLoadingProgress::SetValue(float value) {
    slider->SetValue(value);
}

}  // namespace mm
