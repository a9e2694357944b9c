#include "Effects.h"

#include <array>
#include <cmath>

#include "Filter.h"

namespace mm::synth {
namespace {

// A delay whose output has lost some treble, as sound does off a wall.
class DampedDelay {
public:
    explicit DampedDelay(double seconds) : line(std::max<std::size_t>(Frames(seconds), 1)) {
        constexpr float kCutoff = 4500;
        damping.Tune(kCutoff, 0.6f);
    }

    float Read() { return damping.Run(line[at], Pass::Low); }

    void Write(float sample) {
        constexpr float kInaudible = 1e-12f;  // cut off before the tail turns into slow denormal numbers
        line[at] = std::abs(sample) < kInaudible ? 0 : sample;
        at = (at + 1) % line.size();
    }

private:
    Channel line;
    std::size_t at = 0;
    Filter damping;
};

}  // namespace

void AddEcho(const Channel& send, double time, Samples& mix) {
    constexpr float kFeedback = 0.38f;
    DampedDelay odd(time), even(time);
    for (std::size_t i = 0; i < send.size(); ++i) {
        const float first = odd.Read(), second = even.Read();
        odd.Write(send[i] + second * kFeedback);
        even.Write(first * kFeedback);
        mix.front()[i] += first;
        mix.back()[i] += second;
    }
}

void AddReverb(const Channel& send, Samples& mix) {
    constexpr float kFeedback = 0.74f;
    // Lengths with no common measure, so that the reflections thicken and do not ring.
    std::array walls{DampedDelay(0.0131), DampedDelay(0.0197), DampedDelay(0.0263), DampedDelay(0.0317),
                     DampedDelay(0.0389), DampedDelay(0.0443), DampedDelay(0.0523), DampedDelay(0.0617)};
    constexpr float kShare = 2.0f / walls.size();
    std::array<float, walls.size()> heard{};
    for (std::size_t i = 0; i < send.size(); ++i) {
        float sum = 0;
        for (std::size_t wall = 0; wall < walls.size(); ++wall)
            sum += heard[wall] = walls[wall].Read();
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            // Each wall passes its sound on to the next and scatters a share over all of them.
            walls[(wall + 1) % walls.size()].Write(send[i] + kFeedback * (heard[wall] - kShare * sum));
            mix[wall % mix.size()][i] += heard[wall] * kShare * (wall % 4 < 2 ? 1.0f : -1.0f);
        }
    }
}

}  // namespace mm::synth
