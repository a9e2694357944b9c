#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mm::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Pitch, timbre and cutoff move slowly enough to be worked out once for this many samples.
constexpr std::size_t kControlBlock = 16;

// No stage of an envelope is quicker than this, so that a recipe asking for none still neither clicks nor
// divides by zero.
float Ramp(float seconds) {
    constexpr float kShortest = 0.001f;
    return std::max(seconds, kShortest);
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// Rounds off the jump of a square or saw wave, which would otherwise alias into a harsh whistle.
float SoftStep(float phase, float increment) {
    if (phase < increment) return -std::pow(1 - phase / increment, 2.0f);
    if (phase > 1 - increment) return std::pow(1 + (phase - 1) / increment, 2.0f);
    return 0;
}

float Oscillate(Wave wave, float phase, float increment, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - SoftStep(phase, increment);
        case Wave::Square:
            return (phase < 0.5f ? 1.0f : -1.0f) + SoftStep(phase, increment) -
                   SoftStep(Wrap(phase + 0.5f), increment);
        case Wave::Noise: return 2 * float(noise()) / float(std::minstd_rand::max()) - 1;
    }
    return 0;
}

// Starts and ends at exactly zero, so that no note clicks.
float Envelope(const Layer& layer, float time, float length) {
    const float attack = Ramp(layer.attack);
    const float rise = std::min(time / attack, 1.0f);
    const float body =
        std::lerp(layer.sustain, 1.0f, std::exp(-std::max(time - attack, 0.0f) / Ramp(layer.decay)));
    const float left = std::clamp(1 - (time - length) / Ramp(layer.release), 0.0f, 1.0f);
    return rise * rise * (3 - 2 * rise) * body * left * left;
}

float Semitones(const Layer& layer, float time, float duration) {
    return layer.bend * std::exp(-time / layer.bendTime) + layer.glide * time / duration +
           layer.vibrato * std::sin(kTurn * layer.vibratoRate * time);
}

}  // namespace

void PlayLayer(const Layer& layer, const Note& note, Channel& output) {
    const float duration = float(note.length) + Ramp(layer.release);
    const std::size_t first = Frames(note.start), count = Frames(duration);
    if (output.size() < first + count) output.resize(first + count);

    std::minstd_rand noise(unsigned(first + Frames(layer.cutoff)));
    Filter filter;
    float phase = 0, modulatorPhase = 0, increment = 0, depth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = float(i) / kSampleRate;
        if (i % kControlBlock == 0) {
            increment =
                note.frequency * layer.ratio * std::exp2(Semitones(layer, time, duration) / 12) / kSampleRate;
            depth = layer.fm * std::exp(-time / layer.fmTime) / kTurn;
            const float octaves = layer.sweep * (1 - std::exp(-time / layer.sweepTime));
            filter.Tune(layer.cutoff * std::exp2(octaves), layer.resonance);
        }
        const float modulated = Wrap(phase + depth * std::sin(kTurn * modulatorPhase));
        const float sample = filter.Run(Oscillate(layer.wave, modulated, increment, noise), layer.filter);
        output[first + i] += sample * Envelope(layer, time, float(note.length)) * layer.gain * note.strength;
        phase = Wrap(phase + increment);
        modulatorPhase = Wrap(modulatorPhase + increment * layer.fmRatio);
    }
}

}  // namespace mm::synth
