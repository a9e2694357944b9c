#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Easing.h"

namespace mm {

class Json;

// The numbers of an object that a clip can move.
enum Channel : std::size_t {
    kPositionX,
    kRotationX = kPositionX + 3,
    kScaleX = kRotationX + 3,
    kActive = kScaleX + 3,
    kAlpha,
    kFieldOfView,
    kChannelCount
};

// Keyframes for the objects of a tree, by their names, with events along the way.
struct Clip {
    struct Key {
        float time;
        float value;
        // Of the way from the key before.
        Ease ease;
    };
    struct Track {
        std::size_t target;
        std::size_t channel;
        std::vector<Key> keys;

        float Evaluate(float time) const;
    };
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    // Its values replace those of the rest pose. Otherwise they are added to them, and scales multiplied.
    bool absolute = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

// A way from one clip to another that an Animator takes by itself once all its conditions hold.
struct Transition {
    // Empty for any clip but `to`.
    std::string from;
    std::string to;
    std::string trigger;
    // Switches that must be on, and off.
    std::string when;
    std::string unless;
    // Not before this many seconds into `from`; only as `from` ends or comes round.
    float at = 0;
    bool atEnd = false;
    float fade = 0.1f;
    float offset = 0;
};

// The clips of one file in art/clips, and the transitions between them.
struct ClipSet {
    struct Target {
        // Empty for the player's own object.
        std::string name;
        // Those that any clip of the set moves. The others are left to the game.
        std::bitset<kChannelCount> channels;
    };

    // art/clips/<key>.json, read once in a launch. A bad file throws a ContentError.
    static const ClipSet& Load(std::string_view key);
    explicit ClipSet(const Json& json);

    const Clip* Find(std::string_view name) const;

    std::vector<Target> targets;
    std::vector<Clip> clips;
    // The clip with which an Animator begins.
    std::string start;
    std::vector<Transition> transitions;
};

}  // namespace mm
