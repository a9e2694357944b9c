/*
 * Reads clip sets from JSON and evaluates their tracks. The set's constructor copies an included
 * set, adds or replaces clips, appends transitions and only then checks the clip names. Each
 * clip's properties are split into one track per channel, and each track refers to its target by
 * index in the set's list. Malformed input is reported through Json's Require at the element
 * concerned.
 */
#include "engine/anim/ClipSet.h"

#include "engine/assets/ArtCache.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(Transition, (), (from, to, trigger, when, unless, at, atEnd, fade, offset))

namespace {

struct ClipFile {
    // Without it the clip lasts until its latest key or event.
    std::optional<float> length;
    bool loop = false;
    bool absolute = false;
    Ease ease = Ease::InOutSine;
    // Left as raw JSON, since the number of values in a key depends on the property named in the
    // path.
    std::map<std::string, Json> tracks;
    std::vector<std::array<Json, 2>> events;
};
// A new member must be listed here too, or Boost.Describe does not report it.
BOOST_DESCRIBE_STRUCT(ClipFile, (), (length, loop, absolute, ease, tracks, events))

struct SetFile {
    std::string include;
    std::string start;
    Json clips;
    std::vector<Transition> transitions;
};
BOOST_DESCRIBE_STRUCT(SetFile, (), (include, start, clips, transitions))

struct Property {
    std::string_view name;
    size_t firstChannel;
    size_t width;
};

// A property of width 3 covers three channels in a row from its first, so "pos" and "x", "y", "z"
// write to the same ones.
constexpr Property kProperties[]{
    {"pos", kPositionX, 3}, {"x", kPositionX, 1},  {"y", kPositionX + 1, 1},  {"z", kPositionX + 2, 1},
    {"rot", kRotationX, 3}, {"rx", kRotationX, 1}, {"ry", kRotationX + 1, 1}, {"rz", kRotationX + 2, 1},
    {"scale", kScaleX, 3},  {"sx", kScaleX, 1},    {"sy", kScaleX + 1, 1},    {"sz", kScaleX + 2, 1},
    {"active", kActive, 1}, {"alpha", kAlpha, 1},  {"fov", kFieldOfView, 1},
};

// A key is its time, then one value or one for each channel, then perhaps an ease.
std::vector<Clip::Key> ReadKeys(const Json& json, const Property& property, size_t component,
                                Ease usualEase) {
    // Reads the values of one channel. For component 1 of "pos", the key [0.5, 1, 2, 3] gives 2 at
    // time 0.5, while [0.5, 4] gives 4 to all three channels.
    std::vector<Clip::Key> keys;
    for (const Json& item : json.Items()) {
        std::vector<Json> fields = item.Items();
        Ease ease = usualEase;
        // A text at the end is taken off first, so that the count below covers only the time and
        // the values.
        if (!fields.empty() && fields.back().IsText()) {
            ease = fields.back().As<Ease>();
            fields.pop_back();
        }
        item.Require(fields.size() == 2 || fields.size() == 1 + property.width,
                     "has the wrong number of values");
        keys.push_back(
            {fields[0].As<float>(), fields[fields.size() == 2 ? 1 : 1 + component].As<float>(), ease});
        // Strictly rising times let Track::Evaluate find the two keys around a moment by a simple
        // search.
        item.Require(keys.size() == 1 || keys.back().time > keys[keys.size() - 2].time,
                     "must come after the key before it");
    }
    json.Require(!keys.empty(), "needs a key");
    return keys;
}

void AddTrack(ClipSet& set, Clip& clip, const std::string& target, size_t channel,
              std::vector<Clip::Key> keys) {
    auto known =
        std::find_if(set.targets.begin(), set.targets.end(), [&](auto& one) { return one.name == target; });
    // New targets go at the end, so the indices stored in earlier tracks, also those of an
    // included set, stay right.
    if (known == set.targets.end()) known = set.targets.insert(known, {target});
    known->channels.set(channel);
    clip.length = std::max(clip.length, keys.back().time);
    clip.tracks.push_back({static_cast<size_t>(known - set.targets.begin()), channel, std::move(keys)});
}

// "head.rot" moves the object "head", "rot" the player's own, and "arm*.rot" both "armR" and its mirror
// "armL".
void AddTracks(ClipSet& set, Clip& clip, const std::string& path, const Json& json, Ease ease) {
    // Only the last dot splits the path, so a target's name may contain dots. Without a dot, npos
    // + 1 wraps to 0 and the whole path is the property.
    const size_t dot = path.rfind('.');
    const std::string target = dot == path.npos ? "" : path.substr(0, dot);
    const auto* property =
        std::find_if(std::begin(kProperties), std::end(kProperties),
                     [&](const Property& one) { return one.name == path.substr(dot + 1); });
    json.Require(property != std::end(kProperties), "is not a property that a clip can move");
    for (size_t i = 0; i < property->width; ++i) {
        const size_t channel = property->firstChannel + i;
        std::vector<Clip::Key> keys = ReadKeys(json, *property, i, ease);
        if (!target.ends_with('*')) {
            AddTrack(set, clip, target, channel, std::move(keys));
            continue;
        }
        const std::string stem = target.substr(0, target.size() - 1);
        AddTrack(set, clip, stem + "R", channel, keys);
        // Mirrors across the plane x = 0: the x position and the turns about y and z change sign.
        // A "rot" of (10, 20, 30) on the right becomes (10, -20, -30) on the left.
        if (channel == kPositionX || channel == kRotationX + 1 || channel == kRotationX + 2)
            for (Clip::Key& key : keys)
                key.value = -key.value;
        AddTrack(set, clip, stem + "L", channel, std::move(keys));
    }
}

Clip ReadClip(ClipSet& set, const std::string& name, const Json& json) {
    const auto file = json.As<ClipFile>();
    Clip clip{.name = name, .loop = file.loop, .absolute = file.absolute};
    for (const auto& [path, keys] : file.tracks)
        AddTracks(set, clip, path, keys, file.ease);
    for (const auto& [time, event] : file.events) {
        // Starting from 0 refuses a negative time for the first event. Events at equal times are
        // allowed and keep their order.
        const float earliest = clip.events.empty() ? 0 : clip.events.back().time;
        clip.events.push_back({time.As<float>(), event.As<std::string>()});
        time.Require(clip.events.back().time >= earliest, "must not come before the event before it");
        time.Require(clip.events.back().time <= file.length.value_or(INFINITY), "is after the clip's end");
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    // A given length wins over the keys: a longer one holds the last values, a shorter one cuts
    // the later keys off.
    clip.length = file.length.value_or(clip.length);
    // With a length of 0, a looping clip would never get through the loop in ClipPlayer::Advance.
    json.Require(clip.length > 0, "must last longer than no time");
    return clip;
}

}  // namespace

float Clip::Track::Evaluate(float time) const {
    // Before the first key its value holds, after the last key that one's. Between keys at 0 and
    // 2, time 0.5 gives a share of 0.25, shaped by the ease of the later key. `keys` must not be
    // empty, which ReadKeys ensures.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    // Being active is not blended: it keeps the earlier key's value until the next is reached.
    if (next == keys.end() || channel == kActive) return from.value;
    return Lerp(from.value, next->value,
                mm::Evaluate(next->ease, (time - from.time) / (next->time - from.time)));
}

const ClipSet& ClipSet::Load(std::string_view key) {
    return LoadArt<ClipSet>("clips", key);
}

ClipSet::ClipSet(const Json& json) {
    const auto file = json.As<SetFile>();
    // Must come first, as it overwrites the whole set.
    if (!file.include.empty()) *this = Load(file.include);
    if (!file.start.empty()) start = file.start;
    for (const std::string& name : file.clips.MemberNames()) {
        // A clip of the same name replaces the included one entirely; their tracks are not merged.
        std::erase_if(clips, [&](const Clip& included) { return included.name == name; });
        clips.push_back(ReadClip(*this, name, file.clips[name]));
    }
    // Included transitions stay in front, so Animator prefers them when several are open.
    transitions.insert(transitions.end(), file.transitions.begin(), file.transitions.end());

    const auto requireClip = [&](const std::string& name) {
        json.Require(Find(name), "has no clip \"" + name + "\"");
    };
    // Checked only now, so that names may refer to included clips and to any clip of this file.
    if (!start.empty()) requireClip(start);
    for (const Transition& transition : transitions) {
        if (!transition.from.empty()) requireClip(transition.from);
        requireClip(transition.to);
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& one) { return one.name == name; });
    // Points into `clips`, so it holds only while that list is unchanged.
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace mm
