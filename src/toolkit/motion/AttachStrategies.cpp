/*
 * Turns a moment of a flight, 0 to 1, into a world position on or beside a road of joined Bezier
 * curves. Stretch picks the curve and the place on it, and HandleBezier evaluates it. The random
 * strategies then push that point sideways by a share of the distance to the target. With the
 * multi-random strategy, OnPlay must have run with enough members before their positions are asked
 * for.
 */
#include "toolkit/motion/AttachStrategies.h"

#include "engine/core/Random.h"

namespace mm {
namespace {

vec3 LeftOf(vec3 heading) {
    return {-heading.y, heading.x, 0};
}

// The curve of a road on which a moment falls, and how far along that curve it is.
struct Stretch {
    // Seven points make two curves, so t = 0.75 gives along = 1.5, index 1 and u 0.5. At t = 1 the
    // index is held at the last curve and u becomes 1. The road needs at least one whole curve,
    // since curves - 1 would wrap round at zero.
    Stretch(const Road& road, float t) : road(road) {
        const size_t curves = road.points.size() / 3;
        const float along = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(curves);
        index = std::min(static_cast<size_t>(along), curves - 1);
        u = along - static_cast<float>(index);
    }

    vec3 At(float share) const {
        // Neighbouring curves share an end point, hence the step of 3 per curve.
        const auto world = [this](size_t corner) {
            const vec2 point = road.points[3 * index + corner];
            return road.origin + point.x * LeftOf(road.direction) + point.y * road.direction;
        };
        return BaseAttachPosition::HandleBezier(world(0), world(1), world(2), world(3), share);
    }

    const Road& road;
    size_t index;
    float u;
};

}  // namespace

vec3 BaseAttachPosition::HandleBezier(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
    t = Clamp01(t);
    const vec3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

vec3 AttachStaticPosition::GetPosition(int, const Road& road, float t) const {
    const Stretch stretch(road, t);
    return stretch.At(stretch.u);
}

vec3 AttachRandomPosition::GetPosition(int member, const Road& road, float t) const {
    const Stretch stretch(road, t);
    const vec3 point = stretch.At(stretch.u);
    const vec3 tangent =
        stretch.u + m_SampleRate >= 1 ? stretch.At(1) - point : point - stretch.At(stretch.u - m_SampleRate);
    // The curve gives a share, which the length of the road's direction turns into world units:
    // distance 10, curve 0.2 and random value -0.5 give -1, one unit to the right.
    const float offset =
        glm::length(road.direction) * lengthRandomCurve.Evaluate(Clamp01(t)) * RandomValue(member);
    return point + LeftOf(Normalized(tangent)) * offset;
}

void AttachMultiRandomPosition::OnPlay(size_t memberCount) {
    // Never shrinks, so indices from an earlier, larger play stay valid.
    randomValue.resize(std::max(randomValue.size(), memberCount));
    for (float& value : randomValue)
        value = Random::Range(-1.0f, 1.0f);
}

float AttachMultiRandomPosition::RandomValue(int member) const {
    // A negative member stays on the road; one beyond the drawn values makes at() throw.
    return member < 0 ? 0 : randomValue.at(static_cast<size_t>(member));
}

void ScaleAttachAnimation::ProgressUpdate(SceneObject& target, float progress) const {
    target.SetLocalScale(m_ScaleEase.Evaluate(progress));
}

void ScaleAttachWithEffectAnimation::ProgressUpdate(SceneObject& target, float progress) const {
    ScaleAttachAnimation::ProgressUpdate(target, progress);
    target.Child(0).SetLocalScale(m_EffectEase.Evaluate(progress));
}

}  // namespace mm
