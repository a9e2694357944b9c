#pragma once

#include "toolkit/audio/AudioChannels.h"
#include "toolkit/audio/SoundEmitter.h"
#include "toolkit/pool/ComponentPool.h"

namespace mm {

// Plays what is asked for on the AudioChannels, on pooled emitters. It keeps the three volumes, which start
// from the preferences and are never written back, and silences the game while it does not have the focus.
class AudioManager : public Component {
public:
    int m_InitialSize = 5;
    // Raised when the manager is enabled and listening.
    Event<AudioManager&> OnInitialization;

    // Volumes run from 0, silence, to 1.
    void ChangeMasterVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    float MusicVolume() const { return m_MusicVolume; }
    void SetGroupVolume(std::string_view parameterName, float normalizedVolume);
    float GetGroupVolume(std::string_view parameterName) const;
    static float NormalizedToMixerValue(float volume) { return (1 - volume) * AudioMixer::kSilence; }
    static float MixerValueToNormalized(float decibels) { return 1 - decibels / AudioMixer::kSilence; }

    // The effects channel.
    Ref<SoundEmitter> PlayAudioCue(AudioCueSO& cue, const AudioConfigurationSO& configuration, vec3 position);
    bool StopAudioCue(Ref<SoundEmitter> emitter);
    bool FinishAudioCue(Ref<SoundEmitter> emitter);

    // The music channel. A new track fades in at the old one's playback time while that fades out.
    void PlayMusicTrack(AudioCueSO& cue, const AudioConfigurationSO& configuration);
    bool StopMusic();

    // Stops the emitter if it plays. An emitter that is in the pool already is left there.
    void ReturnToPool(SoundEmitter& emitter);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void ListenToChannels();
    Ref<SoundEmitter> RequestEmitter();

    PrefabFactorySO<SoundEmitter> m_Factory{SoundEmitter::Build};
    ComponentPoolSO<SoundEmitter> m_Pool{"SoundEmitterPool"};
    Ref<SoundEmitter> m_MusicSoundEmitter;
    float m_MasterVolume = 1;
    float m_MusicVolume = 1;
    float m_LastMasterVolume = 0;
    Tween m_FadeOnTween;
};

// Adds the game's audio manager, which starts the menu's music, to the managers scene.
AudioManager& AddAudioManager(SceneObject& managers);

}  // namespace mm
