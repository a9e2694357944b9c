#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

// What all boards share. A board's own space has x to the right of the screen, y up it and z into it.
namespace mm::field {

// Between the side walls, and from the top of the funnel to just below the gun.
inline constexpr Box kArea{{-4.5f, -4.6f}, {4.5f, 6}};
inline constexpr float kCeiling = 8.2f;
// The right half of the funnel: where its slope ends, and how far its chute goes, well past the collecting
// line.
inline constexpr vec2 kFunnelMouth{1.25f, -6.6f};
inline constexpr float kChuteEnd = -12;

// Of a full-grown ball.
inline constexpr float kBallRadius = 0.2f;
inline constexpr float kRailRadius = 0.11f;
inline constexpr float kPegRadius = 0.24f;
inline constexpr float kGateHeight = 0.95f;
inline constexpr float kBumperHeight = 0.56f;

// The order in which flat things cover each other.
enum DrawOrder { kUnderBalls = -1, kBalls, kSparks, kOverBalls };

inline constexpr int kSurfaceLayer = 8;
inline constexpr int kBorderLayer = 9;
inline constexpr int kBallLayer = 10;
// All bumpers share a layer, so a ball and those made from it are bounced once at most, and every drop ends.
inline constexpr int kBumperLayer = 11;
// Each gate has a layer of its own, so that it multiplies a ball once.
inline constexpr int kFirstGateLayer = 12;
inline constexpr int kMostGates = 32 - kFirstGateLayer;
inline constexpr LayerMask kBlockLayers = ~LayerMask{0} << kBumperLayer;

}  // namespace mm::field
