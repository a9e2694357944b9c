/*
 * Ties a gear cell to its button, so that a tap on a filled cell opens the popup of its piece. A
 * piece that is loaded while the first-gear tutorial runs also draws the tutorial's focus to its
 * cell. UpdateRarity goes straight to the base class and so skips both steps.
 */
#include "menu/inventory/InventoryItemSlot.h"

#include "flow/GameCommand.h"
#include "menu/inventory/InventoryPage.h"
#include "model/Elements.h"
#include "widgets/tutorial/TutorialBuilder.h"

namespace mm {

void InventoryItemSlot::OnClick() {
    GameCommand::Add<PopupGearInfoElement>().ActiveData(Info().value()).Build();
}

void InventoryItemSlot::InternalLoad(const std::optional<GearInfo>& item) {
    GearItem::InternalLoad(item);
    // OnClick calls value(), which throws on an empty cell, so the button is live only with a
    // piece.
    buttonBackground->SetInteractable(item.has_value());
    if (item && InventoryPage::InventoryTutorial()) ShowTutorial();
}

void InventoryItemSlot::ShowTutorial() {
    TutorialBuilder::ButtonFocus(*buttonBackground, 12)
        .OnClick(Bind(*this, &InventoryItemSlot::OnClick))
        .SetTextContent("Gears help you get stronger.")
        .CloseOnFinish(false)
        .SetDelay(TutorialBuilder::kShortDelay)
        .Build();
}

}  // namespace mm
