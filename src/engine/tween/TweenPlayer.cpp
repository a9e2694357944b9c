/*
 * Moves a list of from-to entries along one shared position from 0 to 1. Update turns the frame's
 * time into a step of that position, and Sample shows each entry there through its own delay and
 * ease. On reaching the end it was heading for, the player stops and raises the matching event.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Time.h"

namespace mm {
namespace {

class FunctionTween final : public PlayerTween {
public:
    FunctionTween(const Object& target, std::function<void(float)> apply)
        : target(target.Life()), apply(std::move(apply)) {}

    void Apply(float factor) override {
        // The function may hold references into the target, so it is skipped once the target is
        // gone.
        if (target) apply(factor);
    }

private:
    Lifetime target;
    std::function<void(float)> apply;
};

}  // namespace

TweenPlayer& TweenPlayer::Add(std::unique_ptr<PlayerTween> tween, Timing timing) {
    tweens.emplace_back(std::move(tween))->timing = timing;
    return *this;
}

TweenPlayer& TweenPlayer::Add(const Object& target, std::function<void(float)> apply, Timing timing) {
    return Add(std::make_unique<FunctionTween>(target, std::move(apply)), timing);
}

TweenPlayer& TweenPlayer::AddScale(SceneObject& object, float from, float to, Timing timing) {
    return Add(object, [=, &object](float factor) { object.SetLocalScale(Lerp(from, to, factor)); }, timing);
}

TweenPlayer& TweenPlayer::AddMove(RectTransform& rect, vec2 from, vec2 to, Timing timing) {
    return Add(rect, [=, &rect](float factor) { rect.SetAnchoredPosition(Lerp(from, to, factor)); }, timing);
}

void TweenPlayer::ForcePlay() {
    Sample(0);
    Play();
}

void TweenPlayer::ForcePlayBackward() {
    if (position == 0) Sample(1);
    direction = -1;
}

void TweenPlayer::RestartAndDisable() {
    Stop();
    Sample(0);
}

void TweenPlayer::Sample(float normalizedTime) {
    position = Clamp01(normalizedTime);
    const float time = position * Duration();
    for (const auto& tween : tweens) {
        const auto [duration, ease, delay] = tween->timing;
        // Position 1 is tested by itself so that rounding cannot leave an entry short of its end.
        // An entry of zero length never reaches the division: it shows 0 up to its delay and 1
        // after it.
        if (position == 1 || time > delay + duration)
            tween->Apply(1);
        else
            tween->Apply(time <= delay ? 0 : Evaluate(ease, (time - delay) / duration));
    }
}

float TweenPlayer::Duration() const {
    float end = 0;
    for (const auto& tween : tweens)
        end = std::max(end, tween->timing.delay + tween->timing.duration);
    return end;
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) ForcePlay();
}

void TweenPlayer::Update() {
    if (!IsPlaying()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // For a total of 0.5 seconds, a frame of 0.1 moves the position by 0.2. An empty or
    // zero-length list arrives in one step.
    Sample(position + direction * (Duration() > 0 ? seconds / Duration() : 1));
    const bool forward = direction > 0;
    // The exact comparison works because Sample clamps to 0 and 1.
    if (position != (forward ? 1 : 0)) return;
    // Stopping comes before the event, so a handler can start the player again.
    Stop();
    (forward ? onForwardArrived : onBackArrived).Raise();
}

}  // namespace mm
