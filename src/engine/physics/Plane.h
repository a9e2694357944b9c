#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"

// Between the world's x-z plane and the simulation's. For this folder's sources only.
namespace mm {

inline b2Vec2 ToPlane(vec3 world) {
    return {world.x, world.z};
}

inline vec3 FromPlane(b2Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

}  // namespace mm
