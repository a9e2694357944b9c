/*
 * Maps world points to screen pixels and back through a perspective view, directly and as a
 * matrix, both from the same centre, focal length and clip range.
 */
#include "engine/render/Lens.h"

#include <glm/gtc/quaternion.hpp>

namespace mm {

std::optional<vec3> Ray::HitPlane(vec3 point, vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A ray parallel to the plane has no single meeting point.
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance < 0 ? std::nullopt : std::optional(origin + direction * distance);
}

vec3 Lens::ToScreen(vec3 point) const {
    const vec3 seen = glm::conjugate(rotation) * (point - eye);
    // With a centre of (400, 300) and a focal length of 500, (1, 0, 5) lands on (500, 300).
    return {seen.z == 0 ? centre : centre + vec2(seen) * (focalLength / seen.z), seen.z};
}

Ray Lens::RayThrough(vec2 screenPoint) const {
    return {eye, rotation * glm::normalize(vec3(screenPoint - centre, focalLength))};
}

float Lens::Depth(float distance) const {
    // The near clip gives -1 and the far clip 1.
    return (farClip + nearClip - 2 * farClip * nearClip / distance) / (farClip - nearClip);
}

mat4 Lens::ViewProjection(vec2 screenSize) const {
    const vec2 zoom = 2 * focalLength / screenSize;
    // Zero when the centre is mid-screen.
    const vec2 shift = 2.0f * centre / screenSize - 1.0f;
    const float range = farClip - nearClip;
    const mat4 projection{{zoom.x, 0, 0, 0},
                          {0, zoom.y, 0, 0},
                          {shift.x, shift.y, (farClip + nearClip) / range, 1},
                          {0, 0, -2 * farClip * nearClip / range, 0}};
    const quat back = glm::conjugate(rotation);
    return projection * Compose(back * -eye, back, vec3(1));
}

float FocalLength(float degrees, float pixels) {
    return pixels / 2 / std::tan(glm::radians(degrees / 2));
}

}  // namespace mm
