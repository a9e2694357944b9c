#pragma once

#include <optional>
#include <vector>

#include "model/economy/EconomicContent.h"
#include "model/economy/GearGachaData.h"

namespace mm {

// What one of the fourteen days gives: the contents in their order, then the chest.
struct DayReward {
    struct Chest {
        GachaChestType type;
        GearRarity rarity;
        int pieces;
    };

    std::vector<EconomicContent> contents;
    std::optional<Chest> chest;
};

// `dayIndex` counts from 0; `times` is 1 for a plain claim and 2 for a doubled one.
DayReward RewardOfDay(int dayIndex, int times);

}  // namespace mm
