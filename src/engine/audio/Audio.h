#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceBank.h"
#include "engine/core/Math.h"

namespace mm {

class AudioSource;

// The launch's sound: the clips, the mixer, the listener, and which playing source is heard on which voice.
// Reach it with Shared<Audio>().
class Audio {
public:
    // Opens what the engine's options ask for. A machine without a device plays on in silence.
    Audio();

    // Loads assets/sounds/<name>.wav at first use and keeps it. Throws when there is no such sound.
    const AudioClip& Clip(std::string_view name);

    AudioMixer mixer;

    // The listener faces along z.
    vec3 listenerPosition{0};
    float listenerVolume = 1;
    bool IsPaused() const { return paused; }
    // Heard at once, since no further frame may follow for a while.
    void SetPaused(bool value);

    // With the loopback output: the interleaved stereo samples played since the last call.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

    // For the engine, at the end of a frame.
    void Update();

private:
    friend class AudioSource;

    struct Voice {
        AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        double startedAt = -1;
    };

    void Add(AudioSource& source) { playing.push_back(&source); }
    void Remove(AudioSource& source);
    bool IsHeld(const AudioSource& source) const;
    void Advance(AudioSource& source, float seconds);

    VoiceBank::Mix MixOf(const AudioSource& source) const;
    bool IsCrowded(const AudioClip& clip) const;
    Voice* VoiceOf(const AudioSource& source);
    Voice* FindVoiceFor(const AudioSource& source);
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }
    void StartVoice(AudioSource& source);
    void AdjustVoices();

    std::map<std::string, AudioClip, std::less<>> clips;
    std::unique_ptr<VoiceBank> bank;
    std::array<Voice, VoiceBank::kVoices> voices;
    std::vector<AudioSource*> playing;
    bool paused = false;
    bool isLoopback = false;
    std::vector<float> recording;
};

}  // namespace mm
