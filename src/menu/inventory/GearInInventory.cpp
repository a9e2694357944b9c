/*
 * Sorts the owned gear into the rows of its sets and marks the worn pieces. OnEnable sets up the
 * rows and listens for changes of the worn gear, and Load fills them. There is one tag for each
 * gear type, moved from slot to slot as the gear changes.
 */
#include "menu/inventory/GearInInventory.h"

#include "engine/core/Shared.h"
#include "model/gear/PlayerGear.h"
#include "model/save/DataUtility.h"

namespace mm {
namespace {

constexpr vec3 kTagPosition{0, -73, 0};

}  // namespace

void GearInInventory::Load(std::span<const std::int64_t> owned, const std::map<int, Ref<Gear>>& allGear) {
    for (const std::int64_t entry : owned) {
        // One number holds both the id and the level, and the level is the rarity here. An id that
        // allGear lacks is logged and skipped.
        const int id = DataUtility::Inventory::RPGId(entry);
        const auto rarity = static_cast<GearRarity>(DataUtility::Inventory::Level(entry));
        if (const auto gear = allGear.find(id); gear != allGear.end())
            RowOf(*gear->second->gearSet).Load({gear->second, rarity});
        else
            Log::Error("Gear is null {{{0}}}", id);
    }
    // Only once every entry has reached its row.
    for (const auto& row : sets)
        row->AfterLoad();
    UpdateEquipped();
    UpdateDesign();
}

void GearInInventory::UpdateDesign() {
    inventoryDesign->LoadDesign(Shared<PlayerGear>().Designs());
}

void GearInInventory::OnEnable() {
    Listen(Shared<PlayerGear>().setUpCurrentGearEvent.OnEventRaised, *this, &GearInInventory::UpdateEquipped);
    for (const auto& set : Shared<GearSets>().all)
        RowOf(*set).SetUp(*set);
}

void GearInInventory::UpdateEquipped() {
    for (size_t index = 0; index < equippedObjects.size(); ++index) {
        const auto type = static_cast<GearType>(index);
        const auto& worn = Shared<PlayerGear>().GetCurrentGearInfo(type);
        SceneObject& tag = *equippedObjects[index];
        tag.SetActive(worn.has_value());
        // The tag of an empty type stays hidden under its last slot.
        if (!worn) continue;
        tag.SetParent(RowOf(*worn->data->gearSet).GetSlot(type).backgroundImage->Node());
        // Set anew after the move, so that the tag sits alike in every slot.
        tag.SetLocalScale(1).SetLocalPosition(kTagPosition);
    }
}

}  // namespace mm
