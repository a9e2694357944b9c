#pragma once

#include <boost/describe/enum.hpp>
#include <initializer_list>
#include <vector>

namespace mm {

class Json;

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                        OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

// How far along a motion is at `t`, from 0 to 1.
float Evaluate(Ease ease, float t);

// A value over time, through keys joined by cubic Hermite pieces. It stays level before the first key and
// after the last; without keys it is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
        float inSlope = 0;
        float outSlope = inSlope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keysInOrder) : keys(keysInOrder) {}

    static Curve Constant(float value) { return {{0, value}}; }
    static Curve Linear(float from = 0, float to = 1) { return {{0, from, to - from}, {1, to, to - from}}; }
    static Curve Smooth(float from = 0, float to = 1) { return {{0, from}, {1, to}}; }

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // A number, or a list of keys: [time, value], [time, value, slope] or [time, value, in, out].
    friend void Read(const Json& json, Curve& curve);

private:
    std::vector<Key> keys;
};

}  // namespace mm
