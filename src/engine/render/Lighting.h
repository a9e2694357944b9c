#pragma once

#include "engine/core/Math.h"

namespace mm {

// The five values that light every model: `Shared<Lighting>()`. Each feeds the shader value named beside it.
struct Lighting {
    vec4 towardsLight{-0.42f, 0.74f, -0.52f, 0};  // _DirectionLighting
    Color lightColor = kWhite;                    // _ColorLighting
    Color groundColor{0.86f, 0.8f, 0.84f, 1};     // _ColorGround
    Color shadowColor{0.55f, 0.54f, 0.74f, 1};    // _ShadowColor
    float shadowStrength = 0.8f;                  // _ShadowStrength
};

}  // namespace mm
