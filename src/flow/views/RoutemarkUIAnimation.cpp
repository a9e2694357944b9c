/*
 * Plays an element's show and hide animations when its hub raises OnActive and OnHide. The
 * subclasses give a function of the progress from 0 to 1, and Play runs it as a tween owned by the
 * component. The end of a show is raised on the hub; the end of a hide goes to OnHideCompleted.
 */
#include "flow/views/RoutemarkUIAnimation.h"

#include "engine/ui/Canvas.h"

namespace mm {

void RoutemarkUIAnimation::OnEnable() {
    UIElementCallbackEvent& hub = FlowObservable::UIEvent(element);
    Listen(hub.OnActive, *this, [this] { OnShow(); });
    Listen(hub.OnHide, *this, [this](Ref<ICommandReleaseHandle> handle) { BeginHide(handle); });
}

void RoutemarkUIAnimation::OnDisable() {
    tween::Kill(*this);
    // A hide cut short by the disabling is ended here, so that a release waiting for it can go on.
    OnHideCompleted();
}

void RoutemarkUIAnimation::OnShowCompleted() {
    FlowObservable::UIEvent(element).RaiseOnShowCompleted();
}

void RoutemarkUIAnimation::PlayShow(float seconds, std::function<void(float)> apply) {
    Play(seconds, std::move(apply), [this] { OnShowCompleted(); });
}

void RoutemarkUIAnimation::PlayHide(float seconds, std::function<void(float)> apply) {
    Play(seconds, std::move(apply), [this] { OnHideCompleted(); });
}

void RoutemarkUIAnimation::Play(float seconds, std::function<void(float)> apply,
                                std::function<void()> onEnd) {
    // A show that is still running ends first.
    tween::Complete(*this);
    // Sets the starting state at once, before the tween's first step.
    apply(0);
    const Tween motion = tween::Progress(*this, seconds, std::move(apply))
                             .SetEase(Ease::Linear)
                             .SetRealTime(ignoreTimeScale)
                             .OnComplete(std::move(onEnd));
    // Without a duration the end is reached within this call, and onEnd with it.
    if (seconds <= 0) motion.Complete();
}

void BubbleUIAnimation::OnShow() {
    PlayShow(durationShow, [this](float t) {
        // The ends bypass the curve, so the scale starts at startScale and finishes at 1 whatever
        // the curve gives there.
        const float grown = t <= 0 || t >= 1 ? t : curve.Evaluate(t);
        view->SetLocalScale(Lerp(startScale, vec3(1), grown));
    });
}

void BubbleUIAnimation::OnHide() {
    // Nothing moves, yet the hide still takes durationHide before it counts as completed.
    PlayHide(durationHide, [](float) {});
}

void FadeUIAnimation::OnCreate() {
    canvasGroup = Node().Get<CanvasGroup>();
}

void FadeUIAnimation::OnShow() {
    PlayShow(durationShow, [this](float t) { canvasGroup->alpha = t; });
}

void FadeUIAnimation::OnHide() {
    PlayHide(durationHide, [this](float t) { canvasGroup->alpha = 1 - t; });
}

}  // namespace mm
