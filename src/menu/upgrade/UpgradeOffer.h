#pragma once

#include <array>

#include "model/stats/StatsModifier.h"

namespace mm {

// The stats that can be upgraded, in the order of a row's cells.
inline constexpr std::array kUpgradeStats{StatsType::HP, StatsType::Attack, StatsType::Defense};

// One purchase of the table.
struct UpgradeOffer {
    int row = 0;
    StatsType stat = StatsType::HP;

    float Value() const;
    int Cost() const;
    bool IsBought() const;
    // The player has reached its level.
    bool IsOpen() const;
    bool CanBuy() const;
    // Pays for it, marks it as bought and adds it to the hero. False, and no change, unless it can be bought.
    bool Buy() const;
};

}  // namespace mm
