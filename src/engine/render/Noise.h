#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace mm {

// Random numbers for things that are only looked at. They never come from the game's random source, so
// adding a spark or a pebble changes no battle.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}

    // From 0 up to 1.
    float Value() {
        std::uint32_t bits = state += 0x9e3779b9;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaad;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97;
        return static_cast<float>((bits ^ (bits >> 15)) >> 8) / (1 << 24);
    }
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    // A point in the box that reaches this far from the origin.
    vec3 Within(vec3 reach) { return reach * vec3{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; }

private:
    std::uint32_t state;
};

// The launch's one stream of them: `Shared<CosmeticNoise>()`. Drawing must not take from it.
struct CosmeticNoise : Noise {
    CosmeticNoise() : Noise(1) {}
};

}  // namespace mm
