/*
 * Splits a signal into low, band and high parts, one sample per call. Tune must come before Run,
 * and Run carries its two states from one sample to the next, so each signal needs a filter of its
 * own.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Samples.h"

namespace mm::synth {

enum class Pass { All, Low, Band, High };

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // Capped below half the sample rate, where the tangent would run off to infinity.
        warp = std::tan(std::numbers::pi_v<float> * std::min(cutoff / kSampleRate, 0.45f));
        damping = 1 / resonance;
    }

    float Run(float input, Pass pass) {
        const float band = (bandState + warp * (input - lowState)) / (1 + warp * (warp + damping));
        const float low = lowState + warp * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        switch (pass) {
            case Pass::Low: return low;
            case Pass::Band: return band * damping;
            case Pass::High: return input - damping * band - low;
            case Pass::All: break;
        }
        return input;
    }

private:
    float warp = 0, damping = 1;
    float bandState = 0, lowState = 0;
};

}  // namespace mm::synth
