#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace mm {

struct Ray {
    vec3 origin;
    vec3 direction;

    // Where it meets the plane, if it does.
    std::optional<vec3> HitPlane(vec3 point, vec3 normal) const;
};

// A perspective view onto the screen. Screen points are pixels from the lower left corner.
struct Lens {
    vec3 eye{0};
    quat rotation = kNoRotation;
    // The screen point that lies straight ahead.
    vec2 centre{0};
    // How many pixels a unit covers at a distance of one.
    float focalLength = 1;
    float nearClip = 0.5f;
    float farClip = 200;

    // The screen point, and as z the distance ahead of the eye: not above zero for a point behind it.
    vec3 ToScreen(vec3 point) const;
    Ray RayThrough(vec2 screenPoint) const;
    // What the depth buffer holds for that distance, from -1 to 1.
    float Depth(float distance) const;
    mat4 ViewProjection(vec2 screenSize) const;
};

// The focal length at which `pixels` span that many degrees.
float FocalLength(float degrees, float pixels);

}  // namespace mm
