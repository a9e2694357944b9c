/*
 * Fills a table of cues in the constructor, from the authored JSON and the list of sound files,
 * and afterwards only looks them up. Authored cues go in first; a sound whose name is still free
 * then gets a cue with the default settings. Add checks the clips before it creates the entry, and
 * reports one without a sound file against the JSON that names it.
 */
#include "toolkit/audio/SoundLibrary.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"

namespace mm {

BOOST_DESCRIBE_ENUM(SequenceMode, Random, RandomNoImmediateRepeat, Sequential)
BOOST_DESCRIBE_ENUM(PriorityLevel, Highest, High, Standard, Low, VeryLow)

namespace {

// What the JSON says of one cue. The initialisers double as the settings of a sound that it does
// not mention: full volume, no loop, on the effects channel.
struct CueData {
    std::vector<std::string> clips;  // The cue's own name when absent.
    SequenceMode order = SequenceMode::RandomNoImmediateRepeat;
    bool music = false;
    bool looping = false;
    float volume = 1;
    float pitch = 1;
    float pitchVariation = 0;
    PriorityLevel priority = PriorityLevel::Standard;

    void Check(const Json& json) const {
        json["volume"].Require(volume >= 0 && volume <= 1, "must be from 0 to 1");
        json["pitch"].Require(pitch > 0, "must be above 0");
        json["pitchVariation"].Require(pitchVariation >= 0 && pitchVariation < 1,
                                       "must be from 0 to below 1");
    }
};
BOOST_DESCRIBE_STRUCT(CueData, (), (clips, order, music, looping, volume, pitch, pitchVariation, priority))

std::unique_ptr<AudioCueSO> MakeCue(const CueData& data) {
    // One clip needs no sequence, so its order is ignored. With two clips the group cue takes both
    // the list and the order.
    if (data.clips.size() == 1) {
        auto single = std::make_unique<AudioCueSingleSO>();
        single->m_AudioClip = data.clips.front();
        return single;
    }
    auto group = std::make_unique<AudioCueGroupSO>();
    group->m_AudioClip.sequenceMode = data.order;
    group->m_AudioClip.audioClips = data.clips;
    return group;
}

}  // namespace

SoundLibrary::SoundLibrary() {
    const std::vector<std::string> sounds = ListAssets("sounds", ".wav");
    const Json authored = Json::LoadAsset("content/sounds.json");
    for (const std::string& name : authored.MemberNames())
        Add(name, authored[name], sounds);
    // These names have no member in the JSON, so Add falls back on a CueData whose only clip is
    // the name itself.
    for (const std::string& name : sounds)
        if (!entries.contains(name)) Add(name, authored[name], sounds);
}

void SoundLibrary::Add(const std::string& name, const Json& json, const std::vector<std::string>& sounds) {
    const auto data = json.Or(CueData{.clips = {name}});
    // The binary search relies on the sound names being in ascending order.
    for (const std::string& clip : data.clips)
        if (!std::ranges::binary_search(sounds, clip))
            json.Fail(fmt::format("there is no sound \"{}\"", clip));

    Entry& entry = entries[name];
    entry.cue = MakeCue(data);
    entry.cue->name = name;
    entry.cue->looping = data.looping;
    // The music flag decides both the channel here and the mixer group below, so the two have to
    // change together.
    entry.channel = data.music ? Shared<AudioChannels>().music : Shared<AudioChannels>().effects;

    AudioConfigurationSO& configuration = entry.configuration;
    configuration.OutputAudioMixerGroup = data.music ? MixerGroup::Music : MixerGroup::Effects;
    configuration.Priority = data.priority;
    configuration.Volume = data.volume;
    configuration.Pitch = data.pitch;
    configuration.PitchVariation = data.pitchVariation;
    // A phone has no room for distance: wherever a sound is played, it is heard in full.
    configuration.SpatialBlend = 0;
}

AudioCue SoundLibrary::Cue(std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = entries.find(name);
    if (found == entries.end()) throw ContentError(fmt::format("There is no cue \"{}\"", name));
    Entry& entry = found->second;
    return {*entry.cue, *entry.channel, entry.configuration};
}

}  // namespace mm
