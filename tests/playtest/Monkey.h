#pragma once

#include <map>
#include <string>

#include "engine/render/Noise.h"
#include "playtest/Driver.h"

namespace mm {

// Does at random all that a player and a phone can do, short of quitting. It throws when an amount goes
// negative, when progress is lost, or when the game is in a state that a sensible player could not leave.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver(driver), whim(seed) {}

    void Play(double seconds);

private:
    void Act();
    void TapAControl();
    void Interrupt();
    void CheckProgress();
    void FindTheWayHome();

    bool Chance(float share) { return whim.Value() < share; }
    vec2 Anywhere();

    Driver& driver;
    Noise whim;
    // The most that has been seen of each thing that only ever grows.
    std::map<std::string, std::int64_t> reached;
};

}  // namespace mm
