/*
 * Moves a clip's time on, poses the rig at it and raises the events passed on the way. Animate
 * feeds frame time into Advance, and CrossFade and Stop change what it works on. Since listeners
 * may call those in the middle of an advance, each raises `run`, and Advance gives up when the
 * number differs from the one it began with.
 */
#include "engine/anim/ClipPlayer.h"

#include <fmt/core.h>

#include "engine/anim/Rig.h"
#include "engine/core/Time.h"

namespace mm {

ClipPlayer::ClipPlayer(std::string_view key) : ClipPlayer(ClipSet::Load(key)) {}

ClipPlayer::ClipPlayer(const ClipSet& clips) : set(clips) {}

// Defined here because the header only declares Rig, which unique_ptr must know in full to delete.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::CrossFade(std::string_view clipName, float seconds, float offset, float progress) {
    clip = &Require(clipName);
    looping = clip->loop;
    // With a length of 2, an offset of 2.5 starts a looping clip at 0.5 and any other at 2. An
    // event exactly at the start time is still to come.
    time = looping ? std::fmod(std::max(offset, 0.0f), clip->length) : std::clamp(offset, 0.0f, clip->length);
    nextEvent = static_cast<size_t>(std::count_if(clip->events.begin(), clip->events.end(),
                                                  [&](auto& event) { return event.time < time; }));
    fadeSeconds = seconds;
    fadeTime = seconds * progress;
    playing = true;
    ++run;
    // Must precede Pose, which blends from the pose held here.
    Bound().HoldPose();
    Pose();
}

void ClipPlayer::Stop() {
    clip = nullptr;
    playing = false;
    time = 0;
    ++run;
}

void ClipPlayer::Rewind() {
    Stop();
    Bound().Pose(nullptr, 0);
}

void ClipPlayer::Advance(float seconds) {
    if (!clip) return;
    // Taken before the fade moves on, so that the advance which completes it still poses once at
    // full weight, even if the clip has ended.
    const bool wasFading = fadeTime < fadeSeconds;
    fadeTime += seconds;
    if (!playing) {
        if (wasFading) Pose();
        return OnAdvanced(true);
    }

    const std::uint32_t thisRun = run;
    bool reachedEnd = false;
    // Each pass plays up to the clip's end or the target time. A looping clip of 1 s at 0.9,
    // advanced by 1.3, aims at 2.2: it ends twice, raising `completed` each time, and rests at
    // 0.2.
    for (float ahead = time + seconds; playing; ahead -= clip->length, nextEvent = 0) {
        time = std::min(ahead, clip->length);
        Pose();
        RaiseDueEvents(thisRun);
        if (run != thisRun) return;
        if (ahead < clip->length) break;
        reachedEnd = true;
        playing = looping;
        completed.Raise(clip->name);
        if (run != thisRun) return;
    }
    OnAdvanced(reachedEnd);
}

void ClipPlayer::RaiseDueEvents(std::uint32_t thisRun) {
    // `run` is checked first because a listener may have stopped the player, which leaves `clip`
    // null.
    while (run == thisRun && nextEvent < clip->events.size() && clip->events[nextEvent].time <= time)
        if (const auto event = events.find(clip->events[nextEvent++].name); event != events.end())
            event->second.Raise();
}

std::string_view ClipPlayer::CurrentClip() const {
    return clip ? clip->name : std::string_view();
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipPlayer::Animate() {
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    // A speed of 0 or less stands still; clips do not run backwards.
    if (seconds > 0) Advance(seconds);
}

const Clip& ClipPlayer::Require(std::string_view clipName) const {
    if (const Clip* found = set.Find(clipName)) return *found;
    throw std::out_of_range(fmt::format("\"{}\" has no clip \"{}\"", Node().name, clipName));
}

Rig& ClipPlayer::Bound() {
    if (!rig) rig = std::make_unique<Rig>(set, Node());
    return *rig;
}

void ClipPlayer::Pose() {
    // A fade of 0 s gives full weight without dividing by zero. After 0.1 of 0.4 s the weight is
    // about 0.38.
    Bound().Pose(clip, time, fadeTime < fadeSeconds ? Evaluate(Ease::OutSine, fadeTime / fadeSeconds) : 1);
}

}  // namespace mm
