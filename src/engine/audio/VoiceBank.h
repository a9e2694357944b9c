#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace mm {

// A fixed bank of voices on an OpenAL device, mixed through a limiter so that no sum of them clips.
class VoiceBank {
public:
    static constexpr int kVoices = 24;
    static constexpr int kLoopbackRate = 44100;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 left to 1 right; mono clips only
        bool loop = false;
        bool paused = false;

        bool operator==(const Mix&) const = default;
    };

    // Null when the machine has nothing to play on.
    static std::unique_ptr<VoiceBank> OpenSpeakers();
    // A device that plays only into Render.
    static std::unique_ptr<VoiceBank> OpenLoopback();

    VoiceBank(const VoiceBank&) = delete;
    VoiceBank& operator=(const VoiceBank&) = delete;
    ~VoiceBank();

    // The clip must outlive the bank.
    void Start(int voice, const AudioClip& clip, float time, const Mix& mix);
    void Adjust(int voice, const Mix& mix);
    void Stop(int voice);

    // Loopback only: appends the next `frames` interleaved stereo frames.
    void Render(int frames, std::vector<float>& samples);

private:
    struct Device;

    explicit VoiceBank(std::unique_ptr<Device> device);
    static std::unique_ptr<VoiceBank> Open(std::unique_ptr<Device> device);
    unsigned Buffer(const AudioClip& clip);
    void Apply(int voice, const Mix& mix);

    std::unique_ptr<Device> device;
    std::vector<unsigned> sources;
    std::vector<Mix> mixes;
    std::unordered_map<const AudioClip*, unsigned> buffers;
};

}  // namespace mm
