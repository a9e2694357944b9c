#include "toolkit/audio/AudioCueComponents.h"

#include <ranges>

namespace mm {

void AudioCuePlayer::OnStart() {
    if (m_PlayOnStart) PlayAfterStartDelay().Detach();
}

void AudioCuePlayer::OnEnable() {
    if (m_PlayOnEnable) PlayAudioCue();
}

void AudioCuePlayer::OnDisable() {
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
    std::vector<Task<>> entries;
    for (size_t index = m_Sequences.size(); index-- > 0;)
        entries.push_back(PlayEntry(index, position));
    co_await WhenAll(std::move(entries));
}

Task<> AudioCueSequence::PlayEntry(size_t index, std::optional<vec3> position) {
    if (const float time = m_Sequences[index].time; time > 0) co_await Seconds(time);
    m_Sequences.at(index).cue.PlayAudioCue(position.value_or(Node().Position()));
}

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
