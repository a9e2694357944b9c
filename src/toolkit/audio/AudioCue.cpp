/*
 * A handle that sends requests for one cue through its channel and keeps the emitter it gets back.
 * Stopping, finishing and IsPlaying all work on that emitter, so they do nothing or say false
 * while there is none.
 */
#include "toolkit/audio/AudioCue.h"

#include "engine/core/Shared.h"
#include "toolkit/audio/SoundEmitter.h"
#include "toolkit/audio/SoundLibrary.h"

namespace mm {

AudioCue::AudioCue(std::string_view name) : AudioCue(Shared<SoundLibrary>().Cue(name)) {}

AudioCue::AudioCue(AudioCueSO& cue, AudioCueEventChannelSO& channel, AudioConfigurationSO& configuration)
    : m_AudioCue(cue), m_AudioCueEventChannel(channel), m_AudioConfiguration(configuration) {}

void AudioCue::PlayAudioCue(vec3 position) {
    // A default handle has no channel either, so this test must come before the call.
    if (!m_AudioCue) return;
    // Overwrites the reference to an earlier sound, which plays on but can no longer be stopped
    // from this handle.
    m_SoundEmitter = m_AudioCueEventChannel->RaisePlayEvent(*m_AudioCue, *m_AudioConfiguration, position);
}

void AudioCue::StopAudioCue() {
    // The emitter is forgotten only when the channel reports that the request was handled.
    if (m_SoundEmitter && m_AudioCueEventChannel->RaiseStopEvent(m_SoundEmitter)) m_SoundEmitter = nullptr;
}

void AudioCue::FinishAudioCue() {
    if (m_SoundEmitter && m_AudioCueEventChannel->RaiseFinishEvent(m_SoundEmitter)) m_SoundEmitter = nullptr;
}

bool AudioCue::IsPlaying() const {
    return m_SoundEmitter && m_SoundEmitter->IsPlaying();
}

}  // namespace mm
