/*
 * Runs the inventory page: opening it clears the gear dot, may start the first-gear tutorial and
 * reloads both halves. The gear assets are awaited while allGearInGame is empty and then kept
 * there, for the list of owned gear and for the merge screen. The loadGraphic event runs the same
 * reload, which is how the merge screen refreshes this page when it closes.
 */
#include "menu/inventory/InventoryPage.h"

#include "flow/GameCommand.h"
#include "menu/frame/MainMenuToolbar.h"
#include "menu/inventory/GearInInventory.h"
#include "menu/inventory/HeroInInventory.h"
#include "model/Elements.h"
#include "model/dots/DotNotificationManager.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/DataUtility.h"

namespace mm {
namespace {

// The level packed into an entry is its rarity. Divine is excluded because there is no merging
// beyond it.
bool CanMerge(std::int64_t entry) {
    return DataUtility::Inventory::Quantity(entry) >= PlayerGear::kCopiesPerMerge &&
           static_cast<GearRarity>(DataUtility::Inventory::Level(entry)) < GearRarity::Divine;
}

}  // namespace

void InventoryPage::SetActive(bool isOpen) {
    if (!isOpen) return;
    Shared<DotNotificationManager>().Hide(DotNotificationType::Gear);
    // Comes before the load, since the slots read InventoryTutorial() while they are being filled.
    ShowTutorialIfNeed();
    LoadGraphic().Detach();
}

void InventoryPage::Preset() {
    // One entry that can merge is enough for both dots. The gear dot goes when the page opens, the
    // merge dot when the merge button is tapped.
    if (std::ranges::none_of(Shared<PlayerGear>().PossessionIds(), CanMerge)) return;
    Shared<DotNotificationManager>().Show(DotNotificationType::Gear);
    Shared<DotNotificationManager>().Show(DotNotificationType::MergeGear);
}

void InventoryPage::OnReFocus() {
    // A slot may have been upgraded meanwhile.
    gearInInventory->UpdateDesign();
    heroInfo->UpdateStats();
}

bool InventoryPage::ShowTutorialIfNeed() {
    MainMenuToolbar* toolbar = MainMenuToolbar::Find();
    // Without a toolbar there is no tab to focus, so the tutorial flag is left alone.
    if (!toolbar || !Shared<PlayerGear>().NeedShowTutorial()) return false;
    InventoryTutorial() = true;
    toolbar->FocusTab(kShopPage)
        .SetDelay(TutorialBuilder::kShortDelay)
        .SetTextContent("A free chest! What could be in it?")
        .CloseOnFinish(false)
        .Build();
    return true;
}

void InventoryPage::OnClick_Merge() {
    Shared<DotNotificationManager>().Hide(DotNotificationType::MergeGear);
    GameCommand::Add<MergeGearViewElement>().ActiveData(allGearInGame).Build();
}

void InventoryPage::OnEnable() {
    Listen(Shared<InventoryChannels>().loadGraphic.OnEventRaised, *this, &InventoryPage::LoadGraphic);
}

Task<> InventoryPage::LoadGraphic() {
    using namespace RPGIdentityDataUtility;
    // The hero is filled before the wait, so the upper half does not stand empty while the assets
    // load.
    heroInfo->CreateHero();
    heroInfo->SetUpCurrentGear();
    // Once the map is filled, a reload skips the wait and the loading note.
    if (allGearInGame.empty()) {
        SetLoading(true);
        for (const Ref<Gear>& gear : co_await LoadIdentityAssetsAsync<Gear>(GearLabel))
            allGearInGame[gear->id] = gear;
    }
    SetLoading(false);
    gearInInventory->Load(Shared<PlayerGear>().PossessionIds(), allGearInGame);
}

void InventoryPage::SetLoading(bool isLoading) {
    loadingView->SetActive(isLoading);
    gearInInventory->Node().SetActive(!isLoading);
}

}  // namespace mm
