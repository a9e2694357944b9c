#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mm::synth {

inline constexpr int kSampleRate = 44100;

using Channel = std::vector<float>;

// One channel for a cue, two for music; all of the same length.
using Samples = std::vector<Channel>;

std::size_t Frames(double seconds);
float Gain(float decibels);
float Decibels(float gain);

float Peak(const Samples& samples);
// The level of the loudest stretch of `window` seconds. Deep bass counts for less, as it does to the ear.
float Loudness(const Samples& samples, double window);

void Scale(Samples& samples, float gain);
// Writes 16-bit PCM. Throws when the file cannot be written.
void WriteWave(const Samples& samples, const std::string& path);

}  // namespace mm::synth
