#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace mm {

class AudioConfigurationSO;
class AudioCueEventChannelSO;
class AudioCueSO;
class SoundEmitter;

// A sound that a component can ask for. The audio manager plays it; the handle only remembers its last
// request.
//
//     AudioCue startAudio{"reward"};
//     startAudio.PlayAudioCue();
class AudioCue {
public:
    // No sound: playing it does nothing.
    AudioCue() = default;
    // A cue of content/sounds.json, or else the recipe of that name in art/sounds. Throws when there is
    // neither.
    explicit AudioCue(std::string_view name);
    AudioCue(AudioCueSO& cue, AudioCueEventChannelSO& channel, AudioConfigurationSO& configuration);

    void PlayAudioCue() { PlayAudioCue(vec3(0)); }
    void PlayAudioCue(vec3 position);
    // Cuts the sound off, or lets a loop end with its current pass. Once the sound has ended, neither does
    // anything.
    void StopAudioCue();
    void FinishAudioCue();

    // Never true of music, which belongs to the manager.
    bool IsPlaying() const;
    // Whether a cue is assigned.
    bool IsExits() const { return static_cast<bool>(m_AudioCue); }
    Ref<AudioConfigurationSO> Configuration() const { return m_AudioConfiguration; }

private:
    Ref<AudioCueSO> m_AudioCue;
    Ref<AudioCueEventChannelSO> m_AudioCueEventChannel;
    Ref<AudioConfigurationSO> m_AudioConfiguration;
    Ref<SoundEmitter> m_SoundEmitter;
};

}  // namespace mm
