#pragma once

#include "engine/tween/Tween.h"
#include "toolkit/audio/AudioAssets.h"

namespace mm {

// A pooled audio source that tells when its sound is over.
class SoundEmitter : public Component {
public:
    // The template of the emitter pool.
    static SoundEmitter& Build(SceneObject& object);
    ~SoundEmitter() override { sound.End(); }

    // Raised once when the sound has ended or was stopped; its listeners are then dropped.
    Event<SoundEmitter&> OnSoundFinished;

    void PlayAudioClip(const AudioClip& clip, const AudioConfigurationSO& settings, bool hasToLoop,
                       vec3 position);
    // Loops the clip from `startTime`, or from its beginning when it is not that long.
    void FadeMusicIn(const AudioClip& clip, const AudioConfigurationSO& settings, float duration,
                     float startTime);
    // Returns the playback time at which the fade begins.
    float FadeMusicOut(float duration);

    void Stop();
    // Lets a loop end with its current pass.
    void Finish();
    void Pause();
    void Resume();

    bool IsPlaying() const { return m_AudioSource->IsPlaying(); }
    bool IsLooping() const { return m_AudioSource->loop; }
    const AudioClip* GetClip() const { return m_AudioSource->Clip(); }
    // A reference to this emitter that ends with the sound that it plays now.
    Ref<SoundEmitter> ForThisSound() { return {this, sound}; }

private:
    void OnDisable() override { Stop(); }
    void Update() override;
    Tween FadeTo(float volume, float duration);

    Ref<AudioSource> m_AudioSource;
    Lifetime sound;
    Tween fade;
    bool paused = false;
};

}  // namespace mm
