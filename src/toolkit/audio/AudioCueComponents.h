#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "toolkit/audio/AudioCue.h"

// Components that make a sound where their object stands.
namespace mm {

// Plays by itself, if asked to: at once when enabled, or a second after its start unless disabled meanwhile.
class AudioCuePlayer : public Component {
public:
    bool m_PlayOnStart = false;
    bool m_PlayOnEnable = false;

    // Without a position, where the object is.
    virtual void PlayAudioCue(std::optional<vec3> position = {}) = 0;
    virtual void StopAudioCue() = 0;
    virtual void FinishAudioCue() = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> PlayAfterStartDelay();
};

class AudioCueBehaviour final : public AudioCuePlayer {
public:
    AudioCue m_AudioCue;

    void PlayAudioCue(std::optional<vec3> position = {}) override;
    void StopAudioCue() override { m_AudioCue.StopAudioCue(); }
    void FinishAudioCue() override { m_AudioCue.FinishAudioCue(); }
    Ref<AudioConfigurationSO> Configuration() const { return m_AudioCue.Configuration(); }
};

// Plays several cues, each at its time. Runs share the entries: starting one while another goes sets every
// entry back for both, and each run counts the entries' time down. Disabling it ends every run; the sounds
// that have begun play on.
class AudioCueSequence final : public AudioCuePlayer {
public:
    struct CueSequence {
        float time = 0;  // Seconds of game time after the start of a run.
        AudioCue cue;
        // Of the current runs: seconds left, and whether it has played.
        float currentTime = 0;
        bool isExecute = false;
    };

    std::vector<CueSequence> m_Sequences;

    void PlayAudioCue(std::optional<vec3> position = {}) override { Run(position).Detach(); }
    void StopAudioCue() override;
    void FinishAudioCue() override;
    // That of the first cue.
    Ref<AudioConfigurationSO> Configuration() const;

private:
    Task<> Run(std::optional<vec3> position);
};

}  // namespace mm
