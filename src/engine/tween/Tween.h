#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Easing.h"

namespace mm {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a value that moves over time. The tween runs whether or not the handle is kept, from the
// next tween phase on, and ends with its target. Its settings chain:
//
//     tween::Scale(title, 1, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { ShowButtons(); });
//
// Callbacks never run once the target is gone. Awaiting a tween waits until it has completed or was killed;
// a task that is cancelled meanwhile kills it.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    // Ease::OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time, whatever the game's time scale.
    Tween SetRealTime(bool realTime = true) const;
    // The tween also answers to tween::Kill(id), and also ends with it.
    Tween SetId(const Object& id) const;

    // Before the tween reads its starting value.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    // Stops it where it is.
    void Kill() const;
    // Jumps to its end and runs its callbacks. An endless tween is only killed.
    void Complete() const;

    class Awaiter final : public Wait {
    public:
        explicit Awaiter(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() { Tween(state).Kill(); }
        bool IsOver() override { return !Tween(state).IsActive(); }

    private:
        std::shared_ptr<TweenState> state;
    };
    Awaiter operator co_await() const { return Awaiter(state); }

protected:
    friend class Sequence;

    TweenState& State() const;

    std::shared_ptr<TweenState> state;
};

// Tweens and callbacks on one timeline. A tween that is put in is played by the sequence alone.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    // After all that is there so far.
    const Sequence& Append(Tween tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> callback) const;
    // Together with what was appended last.
    const Sequence& Join(Tween tween) const;
    const Sequence& Insert(float at, Tween tween) const;
    const Sequence& InsertCallback(float at, std::function<void()> callback) const;
};

namespace tween {

// Calls `apply` with the eased progress, 0 to 1.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);

template <class T, class Set>
Tween Value(const Object& target, T from, T to, float seconds, Set set) {
    return Progress(target, seconds, [=](float t) mutable { set(t == 1 ? to : Lerp(from, to, t)); });
}

// From wherever the value is when the tween starts.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float seconds) {
    return Progress(target, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

// The same, for a value that has a getter and a setter.
template <class Target, class T, class Get, class Set>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    return To(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](T value) { std::invoke(set, target, value); }, to, seconds);
}

// The target of these is the scene object, also for those that take its rectangle.
Tween Move(SceneObject& object, vec3 to, float seconds);
Tween LocalMove(SceneObject& object, vec3 to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
Tween Rotate(SceneObject& object, quat to, float seconds);
Tween Scale(SceneObject& object, vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween AnchoredPosition(RectTransform& rect, vec2 to, float seconds);
Tween AnchoredPositionY(RectTransform& rect, float to, float seconds);
Tween Anchors(RectTransform& rect, vec2 min, vec2 max, float seconds);
Tween SizeDelta(RectTransform& rect, vec2 to, float seconds);

// These swing about the starting value and come back to it. `vibrato` is the swings in a second.
struct Punch {
    int vibrato = 10;
    float elasticity = 1;  // How far it swings to the other side, from 0 to 1.
};
Tween PunchScale(SceneObject& object, vec3 amount, float seconds, Punch punch = {});

struct Shake {
    int vibrato = 10;
    float randomness = 90;  // Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
    bool harmonic = false;  // Strays to one side only, which looks rounder.
};
Tween ShakePosition(SceneObject& object, vec3 strength, float seconds, Shake shake = {});
Tween ShakeScale(SceneObject& object, vec3 strength, float seconds, Shake shake = {});
Tween ShakeRotation(SceneObject& object, vec3 degrees, float seconds, Shake shake = {});

// Stops, or completes, every tween that has this target or id.
void Kill(const Object& targetOrId);
void Complete(const Object& targetOrId);
bool IsTweening(const Object& targetOrId);

// For the boot and the engine.
void Reserve(int tweeners, int sequences);
void Update();

}  // namespace tween
}  // namespace mm
