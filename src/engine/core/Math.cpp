/*
 * Puts glm's rotations and vectors into degrees and a left-handed space, and settles inputs that
 * would otherwise give NaN or undefined results, such as zero vectors, parallel axes and numbers
 * outside int.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace mm {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kAlmostOne = 0.999999f;

}  // namespace

quat Lerp(const quat& from, const quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float MoveTowards(float from, float to, float step) {
    // Lands exactly on the target: with a step of 1, 2 goes to 3 on the way to 5, and 4.5 goes to
    // 5.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

vec3 Normalized(vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : vec3(0);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because clamp lets it through and casting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

quat AngleAxis(float degrees, vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

quat Euler(vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

vec3 EulerAngles(quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(sinX) > kAlmostOne)
        return glm::degrees(vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

quat LookRotation(vec3 forward, vec3 up) {
    const vec3 z = Normalized(forward);
    if (z == vec3(0)) return kNoRotation;
    vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is parallel to z, so another axis stands in: kForward when looking straight up.
    if (x == vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(quat a, quat b) {
    // q and -q are the same rotation, hence the abs. Angles below about 0.16 degrees come out as
    // 0.
    const float dot = std::abs(glm::dot(a, b));
    return dot > kAlmostOne ? 0 : glm::degrees(2 * std::acos(dot));
}

mat4 Compose(vec3 position, quat rotation, vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {vec4(axes[0] * scale.x, 0), vec4(axes[1] * scale.y, 0), vec4(axes[2] * scale.z, 0),
            vec4(position, 1)};
}

}  // namespace mm
