#pragma once

#include <array>

#include "menu/inventory/InventoryItemSlot.h"

namespace mm {

// The row of one set: each of its pieces at the best rarity that is owned.
class InventorySet final : public Component {
public:
    Ref<Label> nameSet;
    // By gear type.
    std::array<Ref<InventoryItemSlot>, kGearCount> itemSlots;

    // Where the cell in that place of a row stands.
    static float ColumnX(int column) { return static_cast<float>(column) * 168.52745f - 422.735f; }

    void SetUp(const GearSet& set) { nameSet->SetText(set.setName); }
    // A cell never drops to a lower rarity.
    void Load(const GearInfo& owned);
    // Lines the filled cells up from the left and the empty ones from the right. An empty row is hidden.
    void AfterLoad();
    InventoryItemSlot& GetSlot(GearType type) const { return *itemSlots.at(static_cast<size_t>(type)); }
};

}  // namespace mm
