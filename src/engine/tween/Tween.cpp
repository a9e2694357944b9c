/*
 * Runs tweens and sequences from one shared list. Start enters a state there; tween::Update adds
 * the frame's time and calls Play, which leads through Seek and ShowLoop to the apply function
 * and, in a sequence, to the Seek of its members. Handles share the state, and killing only marks
 * it as over; Update takes it off the list after its walk. Putting a tween into a sequence marks
 * it nested, and from then on the sequence alone drives it.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <variant>

#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace mm {

struct TweenState {
    struct Member {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    // Losing either the target or the id ends the tween; until SetId is called both are the same
    // object.
    bool IsAlive() const { return !over && target && id; }
    bool AnswersTo(const Object& object) const { return target == object.Life() || id == object.Life(); }
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5. Endless
    // tweens get infinity, so Seek never finds their end.
    float Length() const {
        return loops < 0 ? std::numeric_limits<float>::infinity()
                         : delay + duration * static_cast<float>(loops);
    }

    // Shows the tween as it is `time` after its beginning.
    void Seek(float time);
    // Ends it at `time` if that is its end, also when a callback throws.
    void Play(float time);
    void ShowLoop(int index, float progress);
    void Rewind();

    Lifetime target;
    Lifetime id;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::variant<Ease, Curve> easing = Ease::OutQuad;
    bool realTime = false;
    std::function<void(float)> apply;
    std::function<void()> onStart, onUpdate, onComplete;

    std::vector<Member> members;
    // Where the latest append began, which is where Join puts its tween.
    float lastAppendedAt = 0;
    // The time last shown to the members; ShowLoop compares against it to tell backward from
    // forward.
    float memberTime = 0;

    float elapsed = 0;
    int loop = 0;
    bool started = false;
    // Set while the last Seek was at the end, so that seeking there again does not repeat
    // onComplete.
    bool atEnd = false;
    bool nested = false;
    bool over = false;
};

namespace {

// Keeps a tween of a whole number of frames from running one frame over through rounding.
constexpr float kTimeTolerance = 1e-5f;

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

std::shared_ptr<TweenState> Start(const Object& target) {
    auto state = std::make_shared<TweenState>();
    state->target = state->id = target.Life();
    Shared<RunningTweens>().all.push_back(state);
    return state;
}

// By index, since a callback may start more; those are left alone.
template <class Visit>
void ForEachRunning(Visit visit) {
    const auto& all = Shared<RunningTweens>().all;
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (all[i]->IsAlive() && !all[i]->nested) visit(*all[i]);
}

// An endless tween has no end to show, so it just stops, without onComplete. Others seek straight
// to their end, even from within their delay.
void Finish(TweenState& tween) {
    if (tween.loops < 0)
        tween.over = true;
    else
        tween.Play(tween.Length());
}

}  // namespace

void TweenState::Seek(float time) {
    const bool wasAtEnd = std::exchange(atEnd, time >= Length() - kTimeTolerance);
    // A tween that has started is still shown when time falls back before its delay. A sequence
    // going backward needs that to return it to its start.
    if (!IsAlive() || (atEnd && wasAtEnd) || (time < delay && !started && !atEnd)) return;
    if (!std::exchange(started, true) && onStart) onStart();

    const float loopsDone = duration > 0 ? std::max(0.0f, time - delay) / duration : 0;
    // With duration 2 and 3 loops, time 4.5 gives 2.25: loop 2, progress 0.25. At time 6 the
    // quotient would name a loop 3, so the end is pinned to loop 2 at progress 1.
    const int index = atEnd ? loops - 1 : ToInt(loopsDone);
    if (index > loop && !members.empty()) {
        // A frame seldom lands on the end of a loop, so the old loop is first shown at its end to
        // let its remaining members finish. Loops that fit wholly inside one frame are skipped.
        ShowLoop(loop, 1);
        if (loopType == LoopType::Restart) Rewind();
    }
    loop = index;
    ShowLoop(index, atEnd ? 1 : loopsDone - static_cast<float>(index));
    if (onUpdate && IsAlive()) onUpdate();
    if (!atEnd || !IsAlive()) return;
    // A nested tween stays usable, since its sequence may loop or turn back. Any other is over
    // before onComplete runs, so IsActive is already false inside the callback.
    over = !nested;
    if (onComplete) onComplete();
}

void TweenState::Play(float time) {
    // A tween whose function or callback throws is over, so it does not throw again on the next
    // frame.
    ScopeGuard endIfThrown([this] { over = true; });
    Seek(time);
    endIfThrown.Dismiss();
}

void TweenState::ShowLoop(int index, float progress) {
    // Turned before easing, so the way back retraces the way out: loop 1 at 0.25 looks like loop 0
    // at 0.75.
    if (loopType == LoopType::Yoyo && index % 2 == 1) progress = 1 - progress;
    // A curve is stretched over the whole loop: one that ends at time 2 is read at 1 when progress
    // is 0.5.
    const Curve* curve = std::get_if<Curve>(&easing);
    const float eased =
        curve ? curve->Evaluate(progress * curve->EndTime()) : Evaluate(std::get<Ease>(easing), progress);
    if (apply && IsAlive()) apply(eased);

    // Of the members that touch the same value, the one nearest to the present must have the last word.
    const float time = eased * duration;
    const bool backward = time < std::exchange(memberTime, time);
    for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
        const Member& member = members[backward ? members.size() - 1 - i : i];
        // Going backward, a started member that now lies ahead is sought too. One placed at 2 gets
        // -0.5 at time 1.5, which shows its start.
        if (time + kTimeTolerance >= member.at || (backward && member.tween->started))
            member.tween->Seek(time - member.at);
    }
}

// Goes from the last member to the first, so that of several changing one value, the earliest
// leaves its start in place. `started` stays set: onStart does not run again, and starting values
// already read are kept.
void TweenState::Rewind() {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        TweenState& tween = *member->tween;
        if (tween.started && tween.apply && tween.IsAlive()) tween.apply(0);
        tween.atEnd = false;
        tween.loop = 0;
        tween.Rewind();
    }
    memberTime = 0;
}

TweenState& Tween::State() const {
    // The setters need a handle that holds a tween; IsActive, Kill and Complete also accept an
    // empty one.
    if (!state) throw DeadReference();
    return *state;
}

Tween Tween::SetEase(Ease ease) const {
    State().easing = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    State().easing = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    State().delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    State().loops = count == 0 ? 1 : count;
    State().loopType = type;
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    State().realTime = realTime;
    return *this;
}

Tween Tween::SetId(const Object& id) const {
    State().id = id.Life();
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    State().onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    State().onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    State().onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state && state->IsAlive();
}

void Tween::Kill() const {
    if (state) state->over = true;
}

void Tween::Complete() const {
    // The copy keeps the state alive while its callbacks run, even if one of them drops this
    // handle.
    if (IsActive()) Finish(*std::shared_ptr(state));
}

Sequence::Sequence(const Object& target) : Tween(Start(target)) {
    SetEase(Ease::Linear);
}

// The mark is taken before Insert lengthens the sequence. Append 1 second, Join 2 seconds, Append
// again: the first two start at 0, the third at 2.
const Sequence& Sequence::Append(Tween tween) const {
    state->lastAppendedAt = state->duration;
    return Join(std::move(tween));
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    // Marks the start of the gap, so a Join after it plays during the interval.
    state->lastAppendedAt = state->duration;
    state->duration += seconds;
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    state->lastAppendedAt = state->duration;
    return InsertCallback(state->duration, std::move(callback));
}

const Sequence& Sequence::Join(Tween tween) const {
    return Insert(state->lastAppendedAt, std::move(tween));
}

const Sequence& Sequence::Insert(float at, Tween tween) const {
    TweenState& member = tween.State();
    if (member.loops < 0) throw std::logic_error("an endless tween cannot be part of a sequence");
    member.nested = true;
    // Finds the first member that is strictly later, so members at the same time keep the order in
    // which they were put in.
    const auto later = std::find_if(state->members.begin(), state->members.end(),
                                    [at](const TweenState::Member& other) { return other.at > at; });
    state->members.insert(later, {at, tween.state});
    // The length is read only here; set the member's delay and loops before putting it in.
    state->duration = std::max(state->duration, at + member.Length());
    return *this;
}

// The callback becomes a member of zero length, which is at its end as soon as the sequence
// reaches it. It never enters the running list.
const Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) const {
    auto moment = std::make_shared<TweenState>();
    moment->target = moment->id = state->target;
    moment->onComplete = std::move(callback);
    return Insert(at, Tween(std::move(moment)));
}

Tween tween::Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    auto state = Start(target);
    state->duration = std::max(0.0f, seconds);
    state->apply = std::move(apply);
    return Tween(std::move(state));
}

void tween::Kill(const Object& targetOrId) {
    // Only tweens that are not over are visited, so assigning false to the rest changes nothing.
    // Members are passed over; they end with their sequence.
    ForEachRunning([&](TweenState& tween) { tween.over = tween.AnswersTo(targetOrId); });
}

void tween::Complete(const Object& targetOrId) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.AnswersTo(targetOrId)) Finish(tween);
    });
}

bool tween::IsTweening(const Object& targetOrId) {
    bool found = false;
    ForEachRunning([&](const TweenState& tween) { found = found || tween.AnswersTo(targetOrId); });
    return found;
}

void tween::Reserve(int tweeners, int sequences) {
    Shared<RunningTweens>().all.reserve(static_cast<size_t>(tweeners + sequences));
}

void tween::Update() {
    ForEachRunning([](TweenState& tween) {
        tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
        Guarded([&] { tween.Play(tween.elapsed); });
    });
    // Erased only after the walk, which relies on fixed indices. Nested tweens leave the list too,
    // as their sequence holds them.
    std::erase_if(Shared<RunningTweens>().all,
                  [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
}

}  // namespace mm
