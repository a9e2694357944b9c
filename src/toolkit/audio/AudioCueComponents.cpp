/*
 * Triggers cues from the life cycle of a scene object, either one cue or a timed list. Both delays
 * run as tasks of the component, and OnDisable cancels them. A sequence counts its entries down
 * frame by frame and ends when all have played.
 */
#include "toolkit/audio/AudioCueComponents.h"

#include <ranges>

#include "engine/core/Time.h"

namespace mm {

void AudioCuePlayer::OnStart() {
    if (m_PlayOnStart) PlayAfterStartDelay().Detach();
}

void AudioCuePlayer::OnEnable() {
    if (m_PlayOnEnable) PlayAudioCue();
}

void AudioCuePlayer::OnDisable() {
    // Cleared for good: enabling the component again does not bring the delayed play back.
    m_PlayOnStart = false;
    CancelTasks();
}

Task<> AudioCuePlayer::PlayAfterStartDelay() {
    constexpr float kStartDelay = 1;
    co_await Seconds(kStartDelay);
    if (m_PlayOnStart) PlayAudioCue();
}

void AudioCueBehaviour::PlayAudioCue(std::optional<vec3> position) {
    m_AudioCue.PlayAudioCue(position.value_or(Node().Position()));
}

Task<> AudioCueSequence::Run(std::optional<vec3> position) {
    for (CueSequence& entry : m_Sequences) {
        entry.isExecute = false;
        entry.currentTime = entry.time;
    }
    // Taken once, so entries appended during a run wait for the next one. An empty list ends the
    // run at once.
    const size_t count = m_Sequences.size();
    for (;;) {
        bool anyPending = false;
        for (size_t index = count; index-- > 0;) {
            CueSequence& entry = m_Sequences.at(index);
            if (!entry.isExecute) {
                anyPending = true;
                // Tested before the time is taken off, so an entry at 0 plays in the first pass.
                // At 0.02 a frame, one at 0.05 goes 0.03, 0.01, -0.01 and plays in the fourth.
                if (entry.currentTime <= 0) {
                    // Without a fixed position, the object's place is read when each cue plays, so
                    // later cues follow a moving object.
                    entry.cue.PlayAudioCue(position.value_or(Node().Position()));
                    entry.isExecute = true;
                }
            }
            entry.currentTime -= Time::Delta();
        }
        if (!anyPending) co_return;
        co_await NextFrame();
    }
}

// Reaches only sounds that have begun. A run still counting down goes on and plays its remaining
// entries.
void AudioCueSequence::StopAudioCue() {
    for (CueSequence& entry : std::views::reverse(m_Sequences))
        entry.cue.StopAudioCue();
}

void AudioCueSequence::FinishAudioCue() {
    for (CueSequence& entry : std::views::reverse(m_Sequences))
        entry.cue.FinishAudioCue();
}

Ref<AudioConfigurationSO> AudioCueSequence::Configuration() const {
    return m_Sequences.empty() ? nullptr : m_Sequences.front().cue.Configuration();
}

}  // namespace mm
