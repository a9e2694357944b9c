#pragma once

#include <cstdint>

namespace mm {

// A set of layers, one bit each.
using LayerMask = std::uint32_t;

// The layer is taken modulo 32.
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << (layer & 31);
}

}  // namespace mm
