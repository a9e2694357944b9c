#pragma once

#include <string_view>

#include "engine/render/Noise.h"
#include "playtest/Driver.h"

namespace mm {

// Plays as a plain player would, from what a look shows and by touch alone. In battle it drops the balls down
// any lane and buys a card that it can pay for; in the menu it follows the tutorials and finds its
// way back to the home page. It watches no ads, and leaves Play and the end screens to its caller.
class Bot {
public:
    enum class Taste { DearestCard, AnyCard };

    Bot(Driver& driver, std::uint32_t seed, Taste taste = Taste::DearestCard)
        : driver(driver), whim(seed), taste(taste) {}

    // Plays until a look shows `what`. False when the time runs out first.
    [[nodiscard]] bool PlayUntil(std::string_view what, double seconds);
    // One move, and the moment that it takes to look again.
    void Answer(const Look& look);

private:
    void DropBalls();
    void HeadHome(const Look& look);
    void BuyCard(const Look& look);

    Driver& driver;
    Noise whim;
    Taste taste;
};

}  // namespace mm
