#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mm {

// Music and Effects both feed Master.
enum class MixerGroup { Master, Music, Effects };

// The volumes of the three groups, in decibels, exposed by name.
class AudioMixer {
public:
    static constexpr std::string_view kMasterVolume = "MasterVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kSFXVolume = "SFXVolume";
    // At this volume and below a group is silent.
    static constexpr float kSilence = -80;

    // False, or nothing, for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The factor by which a sound of that group is heard.
    float Gain(MixerGroup group) const;

private:
    static constexpr std::array kParameters{kMasterVolume, kMusicVolume, kSFXVolume};

    std::array<float, kParameters.size()> volumes{};
};

}  // namespace mm
