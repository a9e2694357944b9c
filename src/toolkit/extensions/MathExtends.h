#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace mm::MathExtends {

template <class T>
constexpr T LerpWithOutClamp(const T& a, const T& b, float t) {
    return Lerp(a, b, t);
}

// How many times the distance between a and b the value lies above a; 1 when they are equal.
float InverseLerpWithOutClamp(float a, float b, float value);

// The upper bound comes first, and the lower one is applied after it: it wins when the bounds cross.
template <class T>
constexpr T Clamp(T value, const T& max, const T& min) {
    if (max < value) value = max;
    if (value < min) value = min;
    return value;
}

// Those of the two ends that lie between the two starts, bounds included.
std::vector<float> intersectLine(float start1, float start2, float end1, float end2);

// The point at t, from 0 to 1, of an arc that rises `height` above the straight way.
vec3 SampleParabola(vec3 start, vec3 end, float height, float t);
inline vec3 paraboldDraw(vec3 start, vec3 end, float height, float t) {
    return SampleParabola(start, end, height, t);
}
// In the x-y plane, and up to t = 0.99.
float ParabolLength(vec3 start, vec3 end, float height);

}  // namespace mm::MathExtends
