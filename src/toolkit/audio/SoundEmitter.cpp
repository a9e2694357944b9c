/*
 * Plays one sound at a time on an audio source and reports its end. Each play begins a new
 * lifetime, which ends the references to the sound before it. Update watches the source during
 * that lifetime and calls Stop, where a completed fade out and a disable also arrive.
 */
#include "toolkit/audio/SoundEmitter.h"

namespace mm {

SoundEmitter& SoundEmitter::Build(SceneObject& object) {
    auto& source = object.Add<AudioSource>();
    auto& emitter = object.Add<SoundEmitter>();
    emitter.m_AudioSource = source;
    return emitter;
}

void SoundEmitter::PlayAudioClip(const AudioClip& clip, const AudioConfigurationSO& settings, bool hasToLoop,
                                 vec3 position) {
    sound.End();
    sound = Lifetime::Begin();
    paused = false;
    settings.ApplyTo(*m_AudioSource);
    Node().SetPosition(position);
    m_AudioSource->loop = hasToLoop;
    m_AudioSource->Play(clip);
}

void SoundEmitter::FadeMusicIn(const AudioClip& clip, const AudioConfigurationSO& settings, float duration,
                               float startTime) {
    PlayAudioClip(clip, settings, true, vec3(0));
    if (startTime <= clip.Length()) m_AudioSource->SetPlaybackTime(startTime);
    // Comes after PlayAudioClip, which applies the settings; FadeTo starts from the volume that it
    // finds here.
    m_AudioSource->volume = 0;
    FadeTo(settings.Volume, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    FadeTo(0, duration).OnComplete([this] { Stop(); });
    return m_AudioSource->PlaybackTime();
}

Tween SoundEmitter::FadeTo(float volume, float duration) {
    fade.Kill();
    fade = tween::Value(*this, m_AudioSource->volume, volume, duration,
                        [this](float value) { m_AudioSource->volume = value; });
    return fade;
}

void SoundEmitter::Stop() {
    fade.Kill();
    m_AudioSource->Stop();
    sound.End();
    // The event is emptied before it is raised, so a listener can subscribe to the next sound from
    // inside its call without being dropped.
    std::exchange(OnSoundFinished, {}).Raise(*this);
}

void SoundEmitter::Finish() {
    // The source now runs to the end of the clip, where Update finds it silent and calls Stop.
    m_AudioSource->loop = false;
}

void SoundEmitter::Pause() {
    paused = true;
    m_AudioSource->Pause();
}

void SoundEmitter::Resume() {
    paused = false;
    m_AudioSource->Resume();
}

// The source itself says when the sound is over. A timer in game time would cut it short in a fast battle.
void SoundEmitter::Update() {
    if (sound && !paused && !IsPlaying()) Stop();
}

}  // namespace mm
