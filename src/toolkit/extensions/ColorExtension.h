/*
 * Gives a copy of a colour with only its alpha replaced.
 */
#pragma once

#include "engine/core/Math.h"

namespace mm::ColorExtension {

[[nodiscard]] constexpr Color setAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace mm::ColorExtension
