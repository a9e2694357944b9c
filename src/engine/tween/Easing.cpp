/*
 * Turns progress from 0 to 1 into eased progress, and time into a value along a keyed curve. The
 * small functions give only the starting form of each family; Evaluate picks one by the
 * enumerator's place and mirrors it for the other two forms. Curve::Evaluate blends the two keys
 * around a time, and Read fills a curve with keys whose times rise.
 */
#include "engine/tween/Easing.h"

#include <array>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace mm {
namespace {

// Each family is given by how it starts; its ending is the same shape turned about.
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four parabolic hops, each half as long as the next.
float Bounce(float t) {
    struct Hop {
        float middle, halfLength;
    };
    // The hops span 0 to 2, 2 to 6, 6 to 14 and 14 to 30, so they meet at height 0. The last is
    // cut at its middle, 22, where t = 1 gives 64 / 64 = 1.
    constexpr std::array<Hop, 4> kHops{{{1, 1}, {4, 2}, {10, 4}, {22, 8}}};
    const Hop last = kHops.back();
    const float x = t * last.middle;
    float height = 0;
    for (const auto [middle, halfLength] : kHops)
        height = std::max(height, Quad(halfLength) - Quad(x - middle));
    return height / Quad(last.halfLength);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Expo(0) is 2 to the power -10, not 0, so the exact ends are settled here.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // After Linear, the enumerators come in threes: in, out, in and out.
    constexpr std::array kFamilies{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
    // OutBack is enumerator 14: index 13 gives 13 / 3 = 4, Back, and 13 % 3 = 1, the mirrored
    // form.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // The key found is strictly later than `time` and this one is not, so span is above zero.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor span. Curve::Linear() at 0.25 gives 0.15625 +
    // 0.09375 = 0.25.
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outSlope - t * next->inSlope);
}

void Read(const Json& json, Curve& curve) {
    if (json.IsNumber()) {
        curve = Curve::Constant(json.As<float>());
        return;
    }
    curve.keys.clear();
    for (const Json& item : json.Items()) {
        const auto n = item.As<std::vector<float>>();
        item.Require(n.size() >= 2 && n.size() <= 4, "must be a time, a value and at most two slopes");
        item.Require(curve.keys.empty() || n[0] > curve.EndTime(), "must come after the key before it");
        // A third number serves as both slopes unless a fourth follows; two numbers leave the key
        // flat.
        curve.keys.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0, n.size() > 2 ? n.back() : 0});
    }
}

}  // namespace mm
