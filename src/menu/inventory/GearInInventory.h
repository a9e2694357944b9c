#pragma once

#include <map>
#include <span>

#include "menu/inventory/InventoryDesign.h"
#include "menu/inventory/InventorySet.h"

namespace mm {

// The lower half of the inventory page: the owned gear, set by set, and the designs.
class GearInInventory final : public Component {
public:
    // In the order of GearSets.
    std::vector<Ref<InventorySet>> sets;
    // The tags of the worn pieces, by gear type.
    std::array<Ref<SceneObject>, kGearCount> equippedObjects;
    Ref<InventoryDesign> inventoryDesign;

    // `owned` holds entries of DataUtility::Inventory.
    void Load(std::span<const std::int64_t> owned, const std::map<int, Ref<Gear>>& allGear);
    void UpdateDesign();

private:
    void OnEnable() override;
    void UpdateEquipped();
    InventorySet& RowOf(const GearSet& set) const { return *sets.at(static_cast<size_t>(set.index)); }
};

}  // namespace mm
