#pragma once

#include <string_view>

#include "engine/render/Noise.h"
#include "playtest/Driver.h"

namespace mm {

// Plays a chapter as a plain player would, from what a look shows and by touch alone: it drops the balls
// down any lane and buys the dearest card that it can pay for. It watches no ads.
class Bot {
public:
    Bot(Driver& driver, std::uint32_t seed) : driver(driver), whim(seed) {}

    // Plays until a look shows `what`. False when the time runs out first.
    [[nodiscard]] bool PlayUntil(std::string_view what, double seconds);

private:
    void DropBalls();
    void BuyCard(const Look& look);

    Driver& driver;
    Noise whim;
};

}  // namespace mm
