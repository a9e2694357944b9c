#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x is right, y is up, z is forward. Angles are degrees.
namespace mm {

using glm::ivec2, glm::mat4, glm::quat, glm::vec2, glm::vec3, glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};
inline constexpr quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Goes beyond the ends for a `t` outside 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
quat Lerp(const quat& from, const quat& to, float t);

float MoveTowards(float from, float to, float step);
// Zero for a vector too short to have a direction.
vec3 Normalized(vec3 vector);
// Halves go to the even neighbour. Like ToInt, it stops at the ends of the range.
int RoundToInt(double value);
// Cuts toward zero, stops at the ends of the range and makes 0 of a NaN.
int ToInt(double value);

// Turns about z, then x, then y.
quat Euler(vec3 degrees);
inline quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
// Each from -180 to 180.
vec3 EulerAngles(quat rotation);
quat AngleAxis(float degrees, vec3 axis);
quat LookRotation(vec3 forward, vec3 up = kUp);
float AngleBetween(quat a, quat b);
mat4 Compose(vec3 position, quat rotation, vec3 scale);

// An upright rectangle.
struct Box {
    vec2 min{0};
    vec2 max{0};

    vec2 Size() const { return max - min; }
    vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Box Intersect(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

// Red, green, blue and straight alpha, each from 0 to 1.
using Color = vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace mm
