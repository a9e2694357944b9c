#pragma once

#include "model/gear/PlayerGear.h"

namespace mm {

// A piece that was put on or taken off, and what that did to the hero's stats.
struct EquipGearData {
    std::vector<GearPropertiesChange> propertiesChanges;
    GearInfo gearInfo;
};

using ScriptableEventEquipGear = ScriptableEventValue<EquipGearData>;

// How the screens above the inventory page reach it: Shared<InventoryChannels>().
struct InventoryChannels {
    // What is owned has changed.
    ScriptableEventVoid loadGraphic{"LoadGraphic"};
    ScriptableEventEquipGear equipEvent{"EquipGear"};
};

}  // namespace mm
