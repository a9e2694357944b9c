#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/audio/AudioChannels.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class Json;

// The game's cues by name: those of content/sounds.json, and a plain one for every other synthesised sound.
// Game code reaches it through AudioCue's constructor.
class SoundLibrary {
public:
    SoundLibrary();

    // Throws for an unknown name.
    AudioCue Cue(std::string_view name);

private:
    struct Entry {
        std::unique_ptr<AudioCueSO> cue;
        AudioConfigurationSO configuration;
        Ref<AudioCueEventChannelSO> channel;
    };

    void Add(const std::string& name, const Json& json, const std::vector<std::string>& sounds);

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace mm
