#include "engine/core/Random.h"

#include <random>

namespace mm::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are ours.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr int kBits = 24;
    return static_cast<float>(generator() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

}  // namespace mm::Random
