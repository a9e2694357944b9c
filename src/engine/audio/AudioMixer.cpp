/*
 * Keeps one volume in decibels for each group and turns them into the factor for a sound.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace mm {

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = std::ranges::find(kParameters, parameter);
    if (found == kParameters.end()) return false;
    // The position of a name in kParameters is also the number of its MixerGroup, so the two must
    // keep the same order.
    volumes[static_cast<size_t>(found - kParameters.begin())] = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = std::ranges::find(kParameters, parameter);
    if (found == kParameters.end()) return std::nullopt;
    return volumes[static_cast<size_t>(found - kParameters.begin())];
}

float AudioMixer::Gain(MixerGroup group) const {
    const float decibels = volumes[static_cast<size_t>(group)];
    // A volume above 0 dB counts as 0, so a group never amplifies. Music at -20 under Master at
    // -20 gives 0.1 * 0.1 = 0.01.
    const float own = decibels > kSilence ? std::pow(10.0f, std::min(decibels, 0.0f) / 20) : 0;
    return group == MixerGroup::Master ? own : own * Gain(MixerGroup::Master);
}

}  // namespace mm
