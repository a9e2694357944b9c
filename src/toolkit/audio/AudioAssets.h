#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"

// What to play, and how.
namespace mm {

class AudioCueSO : public Asset {
public:
    std::string name;
    bool looping = false;

    // The clip to play next, or null when there is none.
    virtual const AudioClip* GetClip() = 0;
};

class AudioCueSingleSO final : public AudioCueSO {
public:
    std::string m_AudioClip;

    const AudioClip* GetClip() override;
};

enum class SequenceMode { Random, RandomNoImmediateRepeat, Sequential };

// Takes of one sound, so that it does not wear on the ear.
class AudioClipsGroup {
public:
    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<std::string> audioClips;

    const AudioClip* GetNextClip();

private:
    int PickIndex() const;

    int m_LastClipPlayed = -1;
};

class AudioCueGroupSO final : public AudioCueSO {
public:
    AudioClipsGroup m_AudioClip;

    const AudioClip* GetClip() override { return m_AudioClip.GetNextClip(); }
};

enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

// The settings of an AudioSource, which explains them.
class AudioConfigurationSO : public Asset {
public:
    MixerGroup OutputAudioMixerGroup = MixerGroup::Master;
    PriorityLevel Priority = PriorityLevel::Standard;
    bool Mute = false;
    float Volume = 1;
    float Pitch = 1;
    // Each play is pitched up or down by up to this share of Pitch.
    float PitchVariation = 0;
    float PanStereo = 0;
    float SpatialBlend = 1;
    Rolloff RolloffMode = Rolloff::Logarithmic;
    float MinDistance = 0.1f;
    float MaxDistance = 50;
    int Spread = 0;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    void ApplyTo(AudioSource& source) const;
};

}  // namespace mm
