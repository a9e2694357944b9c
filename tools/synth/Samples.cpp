/*
 * Measures, scales and stores sound. Peak and Loudness yield plain factors, which Gain and
 * Decibels convert from and to decibels, and WriteWave builds the whole file in memory before it
 * writes.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "Filter.h"

namespace mm::synth {

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Decibels(float gain) {
    return 20 * std::log10(std::max(gain, 1e-6f));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const Channel& channel : samples)
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Samples& samples, double window) {
    constexpr float kBassCorner = 90;
    std::vector<double> energy(samples[0].size());
    for (const Channel& channel : samples) {
        Filter weighting;
        weighting.Tune(kBassCorner, 0.5f);
        // Averaged over the channels, so that the same sound on both sides measures as it does in
        // mono.
        for (std::size_t i = 0; i < channel.size(); ++i)
            energy[i] += std::pow(weighting.Run(channel[i], Pass::High), 2) / double(samples.size());
    }

    const std::size_t span = Frames(window);
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        // The sum slides along with the window, adding the newest sample and dropping the one that
        // leaves. A sound shorter than the window is still divided by its full span and so
        // measures lower.
        sum += energy[i] - (i >= span ? energy[i - span] : 0);
        loudest = std::max(loudest, sum);
    }
    return float(std::sqrt(loudest / double(span)));
}

void Scale(Samples& samples, float gain) {
    for (Channel& channel : samples)
        for (float& sample : channel)
            sample *= gain;
}

// Samples must lie within -1 and 1, since larger ones would wrap around.
void WriteWave(const Samples& samples, const std::string& path) {
    constexpr std::size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPcm = 1;
    const std::size_t frameBytes = samples.size() * kSampleBytes;
    const std::size_t dataBytes = samples[0].size() * frameBytes;

    std::string bytes;
    // Lowest byte first, as the format wants: 44100 becomes 44 AC 00 00 in hex.
    auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i));
    };
    bytes += "RIFF";
    put(kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(samples.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (std::size_t i = 0; i < samples[0].size(); ++i)
        for (const Channel& channel : samples)
            put(std::uint16_t(std::lround(channel[i] * INT16_MAX)), 2);

    std::ofstream file(path, std::ios::binary);
    // Without the flush, a failure could surface only when the file closes, too late to throw.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace mm::synth
