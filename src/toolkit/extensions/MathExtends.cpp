/*
 * Ratios, overlaps on a line and parabolic arcs, with no state kept. ParabolLength adds up
 * straight pieces between points from SampleParabola, so a change to the arc's shape changes its
 * length too.
 */
#include "toolkit/extensions/MathExtends.h"

namespace mm::MathExtends {

float InverseLerpWithOutClamp(float a, float b, float value) {
    return a == b ? 1 : (value - a) / std::abs(a - b);
}

std::vector<float> intersectLine(float start1, float start2, float end1, float end2) {
    const auto [low, high] = std::minmax(start1, start2);
    std::vector<float> inside;
    for (const float end : {end1, end2})
        if (end >= low && end <= high) inside.push_back(end);
    return inside;
}

vec3 SampleParabola(vec3 start, vec3 end, float height, float t) {
    constexpr float kLevelWithin = 0.1f;
    const vec3 way = Normalized(end - start);
    // On a slope, up loses its part along the way, so the arc rises at right angles to it.
    const vec3 up = std::abs(end.y - start.y) < kLevelWithin ? kUp : Normalized(kUp - way * way.y);
    // Goes from -1 to 1, so the lift is nothing at both ends and full at t = 0.5; at 0.25 it is
    // 0.75 of the height.
    const float fromMiddle = 2 * t - 1;
    return Lerp(start, end, t) + up * (1 - fromMiddle * fromMiddle) * height;
}

float ParabolLength(vec3 start, vec3 end, float height) {
    constexpr int kSamples = 100;
    float length = 0;
    vec2 last = start;
    for (int i = 1; i < kSamples; ++i) {
        const vec2 next = SampleParabola(start, end, height, static_cast<float>(i) / kSamples);
        length += glm::distance(last, next);
        last = next;
    }
    return length;
}

}  // namespace mm::MathExtends
