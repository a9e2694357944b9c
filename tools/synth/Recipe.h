#pragma once

#include <string>
#include <vector>

#include "Filter.h"

// What a recipe file says. art/sounds/README.md describes the file form; times are seconds, levels decibels.
namespace mm::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One oscillator with its envelope and filter. An instrument is a few of them.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;

    float ratio = 1;  // of the note's frequency
    float bend = 0;   // semitones off at the start, gone with the time constant bendTime
    float bendTime = 0.03f;
    float glide = 0;    // semitones travelled over the whole note
    float vibrato = 0;  // semitones either way
    float vibratoRate = 5.5f;

    float fm = 0;  // modulation index, fading with the time constant fmTime
    float fmRatio = 1;
    float fmTime = 0.2f;

    float attack = 0.003f;  // attack, decay and release each take a millisecond at least
    float decay = 0.2f;     // time constant towards sustain
    float sustain = 0;
    float release = 0.05f;

    Pass filter = Pass::All;
    float cutoff = 2000;
    float sweep = 0;  // octaves the cutoff travels, with the time constant sweepTime
    float sweepTime = 0.1f;
    float resonance = 0.7f;
};

struct Note {
    double start = 0;
    double length = 0;
    float frequency = 0;
    float strength = 1;
};

struct Track {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    float level = 0;  // against the other tracks, whatever the instrument's own loudness
    float pan = 0;
    float echo = 0;
    float reverb = 0;
};

struct Recipe {
    std::vector<Track> tracks;
    float loudness = -16;
    double echoTime = 0.12;
    double loopLength = 0;  // 0 for a cue

    bool IsMusic() const { return loopLength > 0; }
};

// Throws with what is wrong: an unknown member, instrument or note, or a bar of the wrong length.
Recipe LoadRecipe(const std::string& path, const std::string& bankPath);

}  // namespace mm::synth
