#pragma once

#include <functional>

#include "toolkit/audio/AudioAssets.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

class SoundEmitter;

// Carries requests for sound to whoever plays it. With nobody there, a request is a warning in the log.
class AudioCueEventChannelSO : public Asset {
public:
    std::function<Ref<SoundEmitter>(AudioCueSO&, const AudioConfigurationSO&, vec3)> OnAudioCuePlayRequested;
    std::function<bool(Ref<SoundEmitter>)> OnAudioCueStopRequested;
    std::function<bool(Ref<SoundEmitter>)> OnAudioCueFinishRequested;

    // The reference lasts as long as this sound does, never into the emitter's next one.
    Ref<SoundEmitter> RaisePlayEvent(AudioCueSO& cue, const AudioConfigurationSO& configuration,
                                     vec3 position) const;
    bool RaiseStopEvent(Ref<SoundEmitter> emitter) const;
    bool RaiseFinishEvent(Ref<SoundEmitter> emitter) const;
};

// Plays whichever cue it is given, always on the same channel and with the same configuration.
class AudioExecuteChannelSO : public Asset {
public:
    Ref<AudioCueEventChannelSO> m_AudioCueEventChannel;
    Ref<AudioConfigurationSO> m_AudioConfiguration;

    void PlayAudioCue(AudioCueSO& cue) const {
        m_AudioCueEventChannel->RaisePlayEvent(cue, *m_AudioConfiguration, vec3(0));
    }
};

// The channels that the audio manager listens to. Reach them with Shared.
struct AudioChannels {
    AudioCueEventChannelSO effects;
    AudioCueEventChannelSO music;

    // From 0, silence, to 1. Whoever raises one also stores the value, under the mixer parameter's name.
    ScriptableEventFloat masterVolume{"MasterVolume"};
    ScriptableEventFloat musicVolume{"MusicVolume"};
    ScriptableEventFloat sfxVolume{"SFXVolume"};
};

}  // namespace mm
