/*
 * Fills a popup from the piece of gear it is opened with, and carries out the equip and upgrade
 * clicks. The piece stays in gearInfo, but its level belongs to the slot of its type, so level,
 * multiplier and costs are read from PlayerGear each time they are shown. An upgrade pays,
 * refreshes the costs at once and starts the animation, while the level text waits for
 * OnUpgradeShown.
 */
#include "menu/gear_info/PopupGearInfoView.h"

#include "engine/core/Enum.h"
#include "engine/scene/World.h"
#include "menu/inventory/InventoryChannels.h"
#include "menu/inventory/InventoryPage.h"
#include "menu/preview/HeroUIGraphic.h"
#include "model/save/UserData.h"
#include "widgets/toast/ToastManager.h"
#include "widgets/tutorial/TutorialBuilder.h"

namespace mm {
namespace {

constexpr int kCoinSprite = 5;

// Only the owned amount turns red, and only when it falls short: 30 of 100 with sprite 5 gives
// "<sprite=5> <color=#FF0000>30</color>/100".
std::string CostText(int sprite, int owned, int needed) {
    return fmt::format("<sprite={0}> {1}{2}</color>/{3}", sprite, owned < needed ? "<color=#FF0000>" : "",
                       owned, needed);
}

}  // namespace

void PopupGearInfoView::OnActiveWithData(const std::any& payload) {
    // Has to come first, because Piece() and SlotLevel() read gearInfo. A payload of another type
    // makes any_cast throw.
    gearInfo = std::any_cast<GearInfo>(payload);
    isEquipped = Shared<PlayerGear>().GetCurrentGearInfo(Piece().type) == gearInfo;
    equipButtonText->SetText(isEquipped ? "UnEquip" : "Equip");
    SetUp();
    SetCollectText();
    // Reading the flag also clears it, so one request shows the tutorial once.
    if (std::exchange(InventoryPage::InventoryTutorial(), false)) ShowTutorial();
    SetUpProperties();
    UpdateLevelText();
    UpdateUpgradeView();
}

void PopupGearInfoView::OnKeyBack() {
    if (!upgradeAnimation->IsPlaying()) ReleaseCanvas();
}

void PopupGearInfoView::OnClickEquipOrUnEquip() {
    PlayerGear& gear = Shared<PlayerGear>();
    const ScriptableEventEquipGear& equipEvent = Shared<InventoryChannels>().equipEvent;
    // Tells PlayerGear whether anybody listens for the list of changes.
    const bool getChange = equipEvent.OnEventRaised.HasListeners();
    auto changes = isEquipped ? gear.UnEquip(gearInfo, getChange) : gear.Equip(gearInfo, getChange);
    ReleaseCanvas();
    equipEvent.RaiseEvent({std::move(changes), gearInfo});
}

void PopupGearInfoView::OnClickUpdate() {
    PlayerGear& gear = Shared<PlayerGear>();
    const PlayerGear::UpgradeCost cost = gear.GetUpgradeInfo(Piece().type);
    PlayerResources& wallet = Shared<PlayerData>().GetPlayerResources();
    // Both amounts are checked before either is spent, so a failed upgrade costs nothing. When
    // both fall short, the toast speaks of coins.
    if (wallet.GetValue(ResourcesType::Coin) < cost.coinNeed)
        return ToastManager::Dynamic("Not Enough Coin", AudioType::NotEnough);
    if (cost.designAmount < cost.designNeed)
        return ToastManager::Dynamic("Not Enough Design", AudioType::NotEnough);

    wallet.DecreaseResources(ResourcesType::Coin, cost.coinNeed, "Upgrade");
    // Must precede the refresh and the animation, as both read the slot at its new level.
    gear.UpgradeLevel(Piece().type, cost.designNeed);
    UpdateUpgradeView();
    upgradeAnimation->OpenAnimationUpgrade(Piece().MultiplierAt(SlotLevel()));
    upgradeAudio.PlayAudioCue();
}

void PopupGearInfoView::OnUpgradeShown() {
    UpdateLevelText();
    // On the middle of the number.
    const auto digits = static_cast<float>(std::to_string(SlotLevel()).size());
    // The middle moves right by 15 with each digit: level 9 gives -100 and level 10 gives -85. The
    // effect is switched off first so that switching it on counts as a fresh start even if it was
    // still on.
    levelEffect->SetLocalPosition({15 * digits - 115, 0, 0}).SetActive(false);
    levelEffect->SetActive(true);
}

void PopupGearInfoView::SetUp() {
    nameText->SetText(Piece().gearName);
    icon->Load(gearInfo);
    upgradeAnimation->SetValue(Piece().MultiplierAt(SlotLevel()));
    pickerImage->SetFrame(Piece().baseType);
    nameColor->SetFrame(gearInfo.rarity);
    labelImage->SetFrame(gearInfo.rarity);
    titleLabelText->SetText(EnumName(gearInfo.rarity));
}

void PopupGearInfoView::SetCollectText() {
    const int worn = Shared<PlayerGear>().GetSetCount(*Piece().gearSet);
    collectText->SetText(fmt::format("PART OF THE COLLECT SET ({0}/{1})", worn, GearSet::kPiecesForEffect));
    // Dims the line below the threshold instead of hiding it, since this is the toggle's own
    // SetActive.
    collectText->SetActive(worn >= GearSet::kPiecesForEffect);
    collectEffectText->SetText(Piece().gearSet->effectText);
}

void PopupGearInfoView::SetUpProperties() {
    for (size_t index = 0; index < propertiesToggles.size(); ++index) {
        // Active effects are taken to be the first of the piece's effects: with two of them,
        // toggles 0 and 1 are lit and the rest dim. Dim ones are described too, so the piece needs
        // an effect for every toggle, or at() throws.
        propertiesToggles[index]->SetActive(index < gearInfo.ActiveEffects().size());
        propertiesToggles[index]->SetText(Piece().effects.at(index)->description);
    }
}

void PopupGearInfoView::UpdateUpgradeView() {
    const PlayerGear::UpgradeCost cost = Shared<PlayerGear>().GetUpgradeInfo(Piece().type);
    const int coins = Shared<PlayerData>().GetPlayerResources().GetValue(ResourcesType::Coin);
    coinCost->SetText(CostText(kCoinSprite, coins, cost.coinNeed));
    // The gear type's number doubles as its sprite index, so the enum and the sprite sheet must
    // keep the same order.
    designCost->SetText(CostText(static_cast<int>(Piece().type), cost.designAmount, cost.designNeed));
    upgradeButton->SetInteractable(coins >= cost.coinNeed && cost.designAmount >= cost.designNeed);
}

void PopupGearInfoView::UpdateLevelText() {
    levelText->SetText(fmt::format("Level: {0}", SlotLevel()));
}

void PopupGearInfoView::ShowTutorial() {
    // There may be no live hero graphic, hence the checks here and in the callback. The model is
    // shown again before the click is handled, because that releases the popup.
    const Ref<HeroUIGraphic> hero = Shared<World>().FindLive<HeroUIGraphic>();
    if (hero) hero->SetModelShown(false);
    const auto equip = [this, hero] {
        if (hero) hero->SetModelShown(true);
        OnClickEquipOrUnEquip();
    };
    TutorialBuilder::ButtonFocus(*equipButton, 12)
        .SetClickOffset(97.72f, 0)
        .OnClick(Bind(*this, equip))
        .SetDelay(TutorialBuilder::kShortDelay)
        .Build();
}

int PopupGearInfoView::SlotLevel() const {
    return Shared<PlayerGear>().SlotLevel(Piece().type);
}

}  // namespace mm
