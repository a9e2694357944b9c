#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace mm {

struct Clip;
struct ClipSet;
class Rig;

// Plays one clip of a set at a time on its object and those below it. The pose in which it finds them when it
// first plays is their rest pose. It stands still while it is disabled. An unknown clip's name throws.
class ClipPlayer : public Component {
public:
    // By the key of a file in art/clips, or a set that the caller keeps alive.
    explicit ClipPlayer(std::string_view key);
    explicit ClipPlayer(const ClipSet& clips);
    ~ClipPlayer() override;

    float speed = 1;
    // Runs whatever the game's time scale.
    bool realTime = false;
    // A clip to start whenever the player is enabled.
    std::string playOnEnable;

    // Raised with a clip's name as it ends, and each time that a looping one comes round.
    Event<std::string_view> completed;
    // Raised where a clip has an event of that name: `player.On("Shoot").Subscribe(gun, &Gun::Shoot)`.
    Event<>& On(std::string_view eventName) { return events[std::string(eventName)]; }

    // Both pose the objects at once and start `offset` seconds into the clip, also if it is already playing.
    // The events before that time are left out.
    void Play(std::string_view clipName, float offset = 0) { CrossFade(clipName, 0, offset); }
    // Blends from the pose of the moment. `progress` is the share of the blend that is already over.
    void CrossFade(std::string_view clipName, float seconds, float offset = 0, float progress = 0);
    // Leaves the objects as they are, or puts them back.
    void Stop();
    void Rewind();
    // Moves on by that many of the clip's seconds, as a frame does.
    void Advance(float seconds);

    // False once a clip that does not loop has ended; its last pose stays.
    bool IsPlaying() const { return playing; }
    // Empty when there is none.
    std::string_view CurrentClip() const;
    float CurrentTime() const { return time; }
    const ClipSet& Clips() const { return set; }

protected:
    void OnEnable() override;
    void Animate() override;

    // Overrides the clip's own wish until the next is played.
    void SetLooping(bool value) { looping = value; }
    // After each advance in which no listener chose another clip.
    virtual void OnAdvanced(bool /*reachedEnd*/) {}

private:
    const Clip& Require(std::string_view clipName) const;
    Rig& Bound();
    void Pose();
    // Raises the events up to `time`. A listener that plays or stops a clip cuts them short.
    void RaiseDueEvents(std::uint32_t thisRun);

    const ClipSet& set;
    std::unique_ptr<Rig> rig;
    std::map<std::string, Event<>, std::less<>> events;
    const Clip* clip = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    float fadeSeconds = 0;
    float fadeTime = 0;
    bool playing = false;
    bool looping = false;
    // Counts every Play and Stop.
    std::uint32_t run = 0;
};

}  // namespace mm
