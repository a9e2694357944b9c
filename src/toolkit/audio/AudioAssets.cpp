/*
 * Picks the clip for a cue and copies playback settings to an audio source. A single cue names one
 * clip, while a group chooses among several and remembers its last choice. That makes GetClip on a
 * group a step forward, not a mere query.
 */
#include "toolkit/audio/AudioAssets.h"

#include "engine/audio/Audio.h"
#include "engine/core/Shared.h"
#include "engine/render/Noise.h"

namespace mm {
namespace {

// Not from the game's random source: whether a sound gets played must not change a battle.
float Vary(float min, float max) {
    return Shared<CosmeticNoise>().Range(min, max);
}

// An index from 0 to count - 1; count must be at least 1. The min catches a draw that lands on
// count itself.
int Below(int count) {
    return std::min(ToInt(Vary(0, static_cast<float>(count))), count - 1);
}

}  // namespace

const AudioClip* AudioCueSingleSO::GetClip() {
    return &Shared<Audio>().Clip(m_AudioClip);
}

const AudioClip* AudioClipsGroup::GetNextClip() {
    // Also keeps PickIndex from dividing by a count of zero.
    if (audioClips.empty()) return nullptr;
    m_LastClipPlayed = PickIndex();
    return &Shared<Audio>().Clip(audioClips[static_cast<size_t>(m_LastClipPlayed)]);
}

int AudioClipsGroup::PickIndex() const {
    const int count = static_cast<int>(audioClips.size());
    if (count == 1) return 0;
    // The last index starts at -1, so the first play takes clip 0.
    if (sequenceMode == SequenceMode::Sequential) return (m_LastClipPlayed + 1) % count;
    if (sequenceMode == SequenceMode::Random || m_LastClipPlayed < 0) return Below(count);
    // Starts after the last clip and skips at most count - 2 more, so it cannot come back to it.
    // With 4 clips and 2 played last, the draw of 0, 1 or 2 gives 3, 0 or 1.
    return (m_LastClipPlayed + 1 + Below(count - 1)) % count;
}

void AudioConfigurationSO::ApplyTo(AudioSource& source) const {
    source.output = OutputAudioMixerGroup;
    source.priority = static_cast<int>(Priority);
    source.mute = Mute;
    source.volume = Volume;
    // Drawn anew at each call: a Pitch of 2 with a variation of 0.1 lands between 1.8 and 2.2.
    source.pitch = PitchVariation > 0 ? Pitch * (1 + Vary(-PitchVariation, PitchVariation)) : Pitch;
    source.panStereo = PanStereo;
    source.spatialBlend = SpatialBlend;
    source.rolloff = RolloffMode;
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
    source.spread = static_cast<float>(Spread);
    source.ignoreListenerVolume = IgnoreListenerVolume;
    source.ignoreListenerPause = IgnoreListenerPause;
}

}  // namespace mm
