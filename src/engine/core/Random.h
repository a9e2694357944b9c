#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

// The one random source: the same seed gives the same run.
namespace mm::Random {

void Seed(std::uint64_t seed);

// From 0 to 1, both included.
float Value();
// From `min` to `max`, both included.
float Range(float min, float max);
// From `min` up to but not including `max`; `min` when there is no such number.
int Range(int min, int max);

template <class Items>
decltype(auto) Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("picked from an empty list");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
}

}  // namespace mm::Random
