#pragma once

#include <vector>

#include "model/gear/Gear.h"

namespace mm {

enum class GachaChestType { Special, Normal };

// What came out of a chest: piece i is gear[i] at rarities[i].
struct GearGachaData {
    GachaChestType chestType = GachaChestType::Special;
    std::vector<Ref<Gear>> gear;
    std::vector<GearRarity> rarities;
};

}  // namespace mm
