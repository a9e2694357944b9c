#pragma once

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace mm {

// A launch whose sound is mixed into memory.
class SoundTest : public EngineTest {
protected:
    struct Heard {
        float peak = 0;
        float rms = 0;
    };

    SoundTest() : EngineTest({.dataFolder = {}, .sound = SoundOutput::Loopback}) {}

    // Runs for that long and measures what came out.
    Heard Hear(double seconds) {
        Shared<Audio>().TakeRecording();
        RunSeconds(seconds);
        const std::vector<float> samples = Shared<Audio>().TakeRecording();
        Heard heard;
        for (float sample : samples) {
            heard.peak = std::max(heard.peak, std::abs(sample));
            heard.rms += sample * sample;
        }
        heard.rms = std::sqrt(heard.rms / static_cast<float>(samples.size()));
        return heard;
    }
};

}  // namespace mm
