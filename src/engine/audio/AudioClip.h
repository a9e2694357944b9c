#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// A sound in memory: 16-bit samples, interleaved when in stereo.
struct AudioClip {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    // Throws unless `bytes` is a whole 16-bit PCM wave file as the synthesiser writes them.
    static AudioClip FromWave(std::string name, std::string_view bytes);

    float Length() const { return float(samples.size()) / float(channels * sampleRate); }
};

}  // namespace mm
