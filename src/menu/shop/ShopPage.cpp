/*
 * Reports each visit to the shop and runs its part of the first-gear tutorial. SetActive logs the
 * opening and, on closing, the time spent. If the inventory tutorial is due, it also points at the
 * normal chest, and OnGachaRelease then leads the player to the inventory tab.
 */
#include "menu/shop/ShopPage.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "flow/events/FlowObservable.h"
#include "menu/frame/MainMenuToolbar.h"
#include "menu/inventory/InventoryPage.h"
#include "model/Elements.h"
#include "toolkit/tracker/TrackerEvents.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {

void ShopPage::SetActive(bool isOpen) {
    using Visit = Feature_IAP_TRACK;
    Visit visit{.type_shop = "full", .placement = Visit::PLACEMENT::_home};
    if (isOpen) {
        visit.action_name = Visit::ACTION_NAME::_show;
        visit.action_type = Visit::ACTION_TYPE::_start;
        visit.view_from = "click";
        TrackerManager::LogEvent(visit);
        durationShop = Time::Now();
        if (InventoryPage::InventoryTutorial()) ShowFirstOpenTutorial();
    } else if (durationShop > 0) {
        visit.action_name = Visit::ACTION_NAME::_end;
        visit.action_type = Visit::ACTION_TYPE::_end;
        // The exchange resets the opening time, so a second close logs nothing. Opened at 12.5 and
        // closed at 20, the visit reports "7.50".
        visit.duration = fmt::format("{:.2f}", Time::Now() - std::exchange(durationShop, -1));
        TrackerManager::LogEvent(visit);
    }
}

void ShopPage::ShowFirstOpenTutorial() {
    // The chests are at the top of the list, which is position 1.
    scroll->SetNormalizedPosition(1);
    Listen(FlowObservable::Event<PopupGachaElement>().OnRelease, *this, &ShopPage::OnGachaRelease);

    TutorialBuilder::ButtonFocus(*buttonNormalChest, 5)
        .ClickSize(235, 110)
        .PosHandGraphic(80, 0)
        .SetClickOffset(0, kChestPriceY)
        .OnClick(Bind(*buttonNormalChest, &ShopChestButton::OnClick_Event))
        .SetDelay(0.5f)
        .Build();
}

void ShopPage::OnGachaRelease() {
    // Unsubscribes first, so that later chests do not bring the tutorial back.
    FlowObservable::Event<PopupGachaElement>().OnRelease.Unsubscribe(*this);
    if (MainMenuToolbar* toolbar = MainMenuToolbar::Find())
        toolbar->FocusTab(kInventoryPage)
            .SetTextContent("You unlocked some gears. Check them out!")
            .CloseOnFinish(false)
            .Build();
}

}  // namespace mm
