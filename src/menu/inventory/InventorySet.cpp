/*
 * Gathers the owned pieces of one set into its row. Load may be called in any order of rarity,
 * since it keeps the higher one; AfterLoad has to follow the last Load, because it places the
 * cells by which of them are filled.
 */
#include "menu/inventory/InventorySet.h"

namespace mm {

void InventorySet::Load(const GearInfo& owned) {
    InventoryItemSlot& slot = GetSlot(owned.data->type);
    if (!slot.IsSlotActive())
        slot.Load(owned);
    else if (slot.Info()->rarity < owned.rarity)
        slot.UpdateRarity(owned.rarity);
}

void InventorySet::AfterLoad() {
    int left = 0, right = kGearCount - 1;
    // With types 0 and 3 filled out of six, they take columns 0 and 1, while types 1, 2, 4 and 5
    // take 5, 4, 3 and 2.
    for (const auto& slot : itemSlots)
        slot->Node().SetLocalPosition({ColumnX(slot->IsSlotActive() ? left++ : right--), 0, 0});
    Node().SetActive(left > 0);
}

}  // namespace mm
