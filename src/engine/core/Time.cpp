/*
 * Keeps the clocks that Advance moves on by one frame and the other functions read. Game time is
 * capped, scaled and held; real time is not.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>

namespace mm::Time {
namespace {

// After a hitch the game slows down rather than leaps.
constexpr double kLongestStep = 0.1;

struct State {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    std::uint64_t frame = 0;
} state;
std::atomic<double> realNow = 0;
int holds = 0;

}  // namespace

float Delta() {
    return state.delta;
}
double Now() {
    return state.now;
}
float Scale() {
    return state.scale;
}
void SetScale(float scale) {
    state.scale = std::max(0.0f, scale);
}
float RealDelta() {
    return state.realDelta;
}
double RealNow() {
    return realNow;
}
std::uint64_t Frame() {
    return state.frame;
}

Hold::Hold() {
    ++holds;
}
Hold::~Hold() {
    --holds;
}

void Reset() {
    // The count of holds stays, since each living Hold still lowers it when it ends.
    state = {};
    realNow = 0;
}

void Advance(double realSeconds) {
    // At scale 0.5, a hitch of 0.3 s gives a step of 0.1 * 0.5 = 0.05 s.
    const double step = holds > 0 ? 0 : std::min(realSeconds, kLongestStep) * state.scale;
    state.delta = static_cast<float>(step);
    state.now += step;
    state.realDelta = static_cast<float>(realSeconds);
    realNow = realNow + realSeconds;
    ++state.frame;
}

}  // namespace mm::Time
