#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace mm {

template <class T>
struct ProbabilityElement {
    T value{};
    int weight = 1;  // Below 0 it counts as 0.
};

// A table of values, each as likely as its weight.
template <class T>
struct Probability {
    std::vector<ProbabilityElement<T>> elements;

    // The last value when nothing has any weight. An empty table throws.
    const T& PickValue() const {
        if (elements.empty()) throw std::out_of_range("picked from an empty table");
        std::int64_t sum = 0;
        for (const auto& element : elements)
            sum += std::max(0, element.weight);
        int draw =
            Random::Range(0, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
        for (const auto& element : elements)
            if ((draw -= std::max(0, element.weight)) < 0) return element.value;
        return elements.back().value;
    }
};

using IntProbabilityElement = ProbabilityElement<int>;

// The values from 0 up to `size`, equally likely at first.
struct IntProbability : Probability<int> {
    explicit IntProbability(int size) {
        for (int value = 0; value < size; ++value)
            elements.push_back({value});
    }
};

}  // namespace mm
