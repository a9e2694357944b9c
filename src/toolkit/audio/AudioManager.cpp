/*
 * Plays what the audio channels ask for, on sound emitters taken from a pool. OnCreate fills the
 * pool, applies the stored volumes and then connects the channels; OnDestroy disconnects them. An
 * effect gets an emitter of its own, and its caller receives a reference limited to that sound.
 * Music has one current emitter, kept here, and tracks change with overlapping fades. The master
 * volume is also remembered here, so that losing and regaining focus can mute and restore it.
 */
#include "toolkit/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"
#include "toolkit/audio/BackgroundMusic.h"

namespace mm {
namespace {

constexpr float kMusicFadeIn = 1;
constexpr float kMusicFadeOut = 2;
constexpr float kFocusFadeIn = 0.333f;
constexpr std::string_view kNoSuchParameter = "The AudioMixer parameter was not found";

}  // namespace

void AudioManager::OnCreate() {
    // The factory must be in place before Prewarm, which fills the pool with it.
    m_Pool.Factory = m_Factory;
    m_Pool.Prewarm(m_InitialSize);
    m_Pool.SetParent(Node());
    ChangeMasterVolume(Prefs().GetFloat(AudioMixer::kMasterVolume, 1));
    ChangeMusicVolume(Prefs().GetFloat(AudioMixer::kMusicVolume, 1));
    ChangeSFXVolume(Prefs().GetFloat(AudioMixer::kSFXVolume, 1));
    // Last, so that no request arrives before the pool is filled.
    ListenToChannels();
}

void AudioManager::ListenToChannels() {
    AudioChannels& channels = Shared<AudioChannels>();
    channels.effects.OnAudioCuePlayRequested = std::bind_front(&AudioManager::PlayAudioCue, this);
    channels.effects.OnAudioCueStopRequested = std::bind_front(&AudioManager::StopAudioCue, this);
    channels.effects.OnAudioCueFinishRequested = std::bind_front(&AudioManager::FinishAudioCue, this);
    // Music ignores the position and returns an empty reference, so an AudioCue on this channel
    // cannot stop the track or see it playing.
    channels.music.OnAudioCuePlayRequested = [this](AudioCueSO& cue,
                                                    const AudioConfigurationSO& configuration, vec3) {
        PlayMusicTrack(cue, configuration);
        return Ref<SoundEmitter>();
    };
    channels.music.OnAudioCueStopRequested = [this](Ref<SoundEmitter>) { return StopMusic(); };
    channels.masterVolume.OnEventRaised.Subscribe(*this, &AudioManager::ChangeMasterVolume);
    channels.musicVolume.OnEventRaised.Subscribe(*this, &AudioManager::ChangeMusicVolume);
    channels.sfxVolume.OnEventRaised.Subscribe(*this, &AudioManager::ChangeSFXVolume);
}

void AudioManager::OnEnable() {
    try {
        OnInitialization.Raise(*this);
    } catch (const std::exception&) {
        // The game is better off without its music than without its sound.
    }
}

void AudioManager::OnDestroy() {
    // The handlers hold a plain pointer to this manager and must not outlive it. From here on,
    // requests end in the channel's warning.
    for (AudioCueEventChannelSO* channel :
         {&Shared<AudioChannels>().effects, &Shared<AudioChannels>().music}) {
        channel->OnAudioCuePlayRequested = nullptr;
        channel->OnAudioCueStopRequested = nullptr;
        channel->OnAudioCueFinishRequested = nullptr;
    }
}

void AudioManager::ChangeMasterVolume(float volume) {
    // Kept in the 0 to 1 scale because OnApplicationFocus saves and restores it.
    m_MasterVolume = volume;
    SetGroupVolume(AudioMixer::kMasterVolume, volume);
}

void AudioManager::ChangeMusicVolume(float volume) {
    m_MusicVolume = volume;
    SetGroupVolume(AudioMixer::kMusicVolume, volume);
}

void AudioManager::ChangeSFXVolume(float volume) {
    SetGroupVolume(AudioMixer::kSFXVolume, volume);
}

void AudioManager::SetGroupVolume(std::string_view parameterName, float normalizedVolume) {
    // The mixer works in decibels, so the value is converted first. SetFloat reports an unknown
    // parameter by returning false.
    if (!Shared<Audio>().mixer.SetFloat(parameterName, NormalizedToMixerValue(normalizedVolume)))
        Log::Write(Log::Level::Error, kNoSuchParameter);
}

float AudioManager::GetGroupVolume(std::string_view parameterName) const {
    if (const auto decibels = Shared<Audio>().mixer.GetFloat(parameterName))
        return MixerValueToNormalized(*decibels);
    Log::Write(Log::Level::Error, kNoSuchParameter);
    // The same number as silence, so only the log tells a missing parameter from a muted group.
    return 0;
}

Ref<SoundEmitter> AudioManager::RequestEmitter() {
    const Ref<SoundEmitter> emitter = m_Pool.Request();
    if (emitter)
        emitter->OnSoundFinished.Subscribe(*this, &AudioManager::ReturnToPool);
    else
        Log::Error("Sound Emitter is null");
    return emitter;
}

void AudioManager::ReturnToPool(SoundEmitter& emitter) {
    // An emitter whose object is already inactive is left alone, which guards against returning it
    // twice.
    if (emitter.Node().IsActive()) m_Pool.Return(emitter);
}

Ref<SoundEmitter> AudioManager::PlayAudioCue(AudioCueSO& cue, const AudioConfigurationSO& configuration,
                                             vec3 position) {
    const AudioClip* clip = cue.GetClip();
    // The clip is checked first, so a cue without one does not take an emitter from the pool.
    const Ref<SoundEmitter> emitter = clip ? RequestEmitter() : nullptr;
    if (!emitter) return nullptr;
    emitter->PlayAudioClip(*clip, configuration, cue.looping, position);
    // Taken after the clip has started, so the reference belongs to the new sound and not to the
    // emitter's previous one.
    return emitter->ForThisSound();
}

bool AudioManager::StopAudioCue(Ref<SoundEmitter> emitter) {
    if (emitter) emitter->Stop();
    // True even without an emitter: there is nothing left to stop, and the AudioCue may drop its
    // reference.
    return true;
}

bool AudioManager::FinishAudioCue(Ref<SoundEmitter> emitter) {
    if (emitter) emitter->Finish();
    return true;
}

void AudioManager::PlayMusicTrack(AudioCueSO& cue, const AudioConfigurationSO& configuration) {
    const AudioClip* clip = cue.GetClip();
    // A cue without a clip leaves the current track playing.
    if (!clip) return;
    float startTime = 0;
    if (m_MusicSoundEmitter && m_MusicSoundEmitter->IsPlaying()) {
        // Asking for the track that is already on does not restart it. Clips are compared by
        // address, and GetClip has already advanced a group by then.
        if (m_MusicSoundEmitter->GetClip() == clip) return;
        // The old track takes 2 seconds to fade out while the new one fades in over 1, so they
        // overlap. The time it returns is where the new track starts.
        startTime = m_MusicSoundEmitter->FadeMusicOut(kMusicFadeOut);
    }
    if (const Ref<SoundEmitter> emitter = RequestEmitter()) {
        emitter->FadeMusicIn(*clip, configuration, kMusicFadeIn, startTime);
        // From now on StopMusic reaches only the new track; the old one finishes its fade by
        // itself. If no emitter was available, the reference stays with the old track.
        m_MusicSoundEmitter = emitter->ForThisSound();
    }
}

bool AudioManager::StopMusic() {
    // False tells the channel's caller that no music was playing.
    if (!m_MusicSoundEmitter || !m_MusicSoundEmitter->IsPlaying()) return false;
    m_MusicSoundEmitter->Stop();
    return true;
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    Shared<Audio>().SetPaused(!hasFocus);
    if (!hasFocus) {
        // A fade still running is brought to its end before the volume is saved. If focus goes
        // again at 0.3 on the way to 0.8, the value saved is 0.8 and not 0.3.
        m_FadeOnTween.Complete();
        m_LastMasterVolume = m_MasterVolume;
        ChangeMasterVolume(0);
    } else if (m_LastMasterVolume != 0) {
        // In real time, or a paused game would stay mute.
        const auto set = std::bind_front(&AudioManager::ChangeMasterVolume, this);
        // Climbs from 0 to the saved volume in a third of a second. A saved volume of 0 skips
        // this, so a muted game stays mute.
        m_FadeOnTween = tween::Value(*this, 0.0f, m_LastMasterVolume, kFocusFadeIn, set).SetRealTime();
    }
}

AudioManager& AddAudioManager(SceneObject& managers) {
    return Instantiate(managers, "AudioManager", [](SceneObject& object) -> AudioManager& {
        constexpr int kBusyBattle = 24;
        auto& manager = object.Add<AudioManager>();
        // Set in this function because OnCreate reads the size when it fills the pool, and
        // OnEnable raises OnInitialization. Both the size and the subscription must be there
        // before those run.
        manager.m_InitialSize = kBusyBattle;
        manager.OnInitialization.Subscribe(Shared<BackgroundMusic>(), &BackgroundMusic::Initialization);
        return manager;
    });
}

}  // namespace mm
