#pragma once

#include <cstdint>

// The one time source. Every value stands still within a frame.
namespace mm::Time {

inline constexpr float kFixedDelta = 1.0f / 50;

// Game time, in seconds: it follows the scale and stands still under a Hold.
float Delta();
double Now();
float Scale();
void SetScale(float scale);

// Real time, in seconds, which nothing slows. Any thread may read RealNow, the time since launch.
float RealDelta();
double RealNow();

std::uint64_t Frame();

// Game time stands still, whatever the scale, while one of these exists.
class [[nodiscard]] Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
};

// For the engine: begins a launch, and begins a frame.
void Reset();
void Advance(double realSeconds);

}  // namespace mm::Time
