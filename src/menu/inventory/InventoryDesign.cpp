/*
 * Fills the row of design counters from counts that are indexed by gear type, and answers a tap on
 * a counter. Kinds with a count are packed into the leading cells, so a cell's place does not tell
 * its type; Load stores the type for OnClick. The cells left over show their empty view.
 */
#include "menu/inventory/InventoryDesign.h"

#include "engine/core/Enum.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/gear/PlayerGear.h"
#include "toolkit/text/IntegerText.h"
#include "widgets/toast/ToastManager.h"

namespace mm {

void InventoryDesignItem::Load(GearType type, int count) {
    currentIndex = type;
    hasDesignView->name = fmt::format("{}Design", EnumName(type));
    icon->SetFrame(type);
    IntegerText::SetText(*amount, count);
    ShowViews(true);
}

void InventoryDesignItem::OnClick() {
    if (const auto& worn = Shared<PlayerGear>().GetCurrentGearInfo(currentIndex))
        GameCommand::Add<PopupGearInfoElement>().ActiveData(*worn).Build();
    else
        ToastManager::Dynamic(fmt::format("Need Equip {0}", EnumName(currentIndex)), AudioType::NotEnough);
}

void InventoryDesignItem::ShowViews(bool hasDesign) {
    hasDesignView->SetActive(hasDesign);
    noneView->SetActive(!hasDesign);
}

void InventoryDesign::LoadDesign(const std::array<int, kGearCount>& counts) {
    size_t next = 0;
    // With counts 0, 2, 0, 5 the first cell takes type 1 and the second type 3. Both arrays hold
    // kGearCount entries, so next cannot run past the cells.
    for (size_t type = 0; type < counts.size(); ++type)
        if (counts[type] > 0) designItems[next++]->Load(static_cast<GearType>(type), counts[type]);
    while (next < designItems.size())
        designItems[next++]->Hide();
}

}  // namespace mm
