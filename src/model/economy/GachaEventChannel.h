#pragma once

#include "engine/task/Task.h"
#include "model/economy/GearGachaData.h"

namespace mm {

// Opens chests: picks the gear, adds it to what the player owns, queues the chest popup and saves.
// The launch's one is Shared<GachaEventChannel>().
class GachaEventChannel final : public Object {
public:
    // Every this many special chests, one is sure to be Epic. A lucky Epic does not restart the count.
    int epicHardPity = 10;

    // One random piece at a rolled rarity.
    Task<> GachaChest(GachaChestType chestType);
    // Several random pieces, all at that rarity.
    Task<> Gacha(GachaChestType chestType, GearRarity rarity, int amount);

    static GearRarity GetNormalRarity();

private:
    GearRarity RollSpecialRarity() const;
};

}  // namespace mm
