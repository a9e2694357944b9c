/*
 * Plays a chest opening as a coroutine. Activation builds one item for each piece, dresses the
 * chest for its kind and starts OpenChest, which runs OpenOnce for one piece after another. Each
 * turn strains the chest, lifts the lid, spawns the piece with its title and effects, and puts it
 * away again. At the end all pieces reappear in a row, and the tap that closes the popup is
 * offered.
 */
#include "menu/chest/PopupGachaView.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/ui/UiTweens.h"
#include "model/Elements.h"
#include "toolkit/scene/SkeletonPlayback.h"

namespace mm {
namespace {

// The beats of one opening, in seconds. The clips of art/clips/chest.json keep time with them.
constexpr float kSuspense = 0.85f;
constexpr float kStrain = 0.5f;
constexpr float kLidFlight = 0.2f;
constexpr float kDisplay = 1.15f;
// Longer than the 0.35 s tweens of animationEnd, so the row has settled before a tap can close the
// popup.
constexpr float kLineUp = 0.45f;

void ShowAndPlay(UIParticle& effect) {
    effect.Node().SetActive(true);
    effect.Play();
}

}  // namespace

void PopupGachaView::OnActiveWithData(const std::any& payload) {
    activeData = Convert<PopupGachaElement>(payload);
    SetUpItems();
    SetUpChest();
    opening = OpenChest();
}

void PopupGachaView::OnShow() {
    canvasGroup->alpha = 0;
    tween::Fade(*canvasGroup, 1, 0.3f);
}

// The end of hiding is reported only when the fade is over, so the fade can be seen to its end.
void PopupGachaView::OnHide() {
    canvasGroup->alpha = 1;
    tween::Fade(*canvasGroup, 0, 0.15f).OnComplete([this] { OnHideCompleted(); });
}

void PopupGachaView::SetUpItems() {
    for (const auto& item : std::exchange(activeItems, {}))
        item->Node().Destroy();
    // Centres the row on 0: with two pieces the middle is 0.5, and they stand at -0.5 and 0.5 of
    // the spacing.
    const float middle = static_cast<float>(activeData.gear.size() - 1) / 2;
    for (size_t piece = 0; piece < activeData.gear.size(); ++piece) {
        ItemGachaView& item = itemPrefab(itemContainer->AddChild("Piece", false));
        item.Rect().SetAnchoredPosition({(static_cast<float>(piece) - middle) * itemSpacing, 0});
        // at() throws if there are fewer rarities than pieces, so the plain indexing in later
        // steps stays in range.
        item.Load({activeData.gear[piece], activeData.rarities.at(piece)});
        activeItems.emplace_back(item);
    }
}

void PopupGachaView::SetUpChest() {
    // Kind 0 takes the first background and Skin_01, kind 1 the second and Skin_02.
    const int kind = static_cast<int>(activeData.chestType);
    for (int index = 0; const auto& background : backgrounds)
        background->SetActive(index++ == kind);
    treasureGraphic->SetSkin(fmt::format("Skin_0{}", kind + 1));
    treasureGraphic->SetEmptyAnimation();
    treasureGraphic->SetAnimation("Idle_Chest/idle_01", true);
}

Task<> PopupGachaView::OpenChest() {
    openChestNormalAudio.PlayAudioCue();
    // One turn lasts 0.85 + 0.5 + 0.2 + 1.15 = 2.7 s, whatever the rarity.
    for (size_t piece = 0; piece < activeItems.size(); ++piece) {
        co_await RealSeconds(kSuspense);
        co_await OpenOnce(piece);
        HideTitle();
    }

    animationEnd->RestartAndDisable();
    animationEnd->Node().SetActive(true);
    // Standing pieces ignore the position, so an empty one will do.
    for (const auto& item : activeItems)
        item->ShowItemFrom({}, true);
    animationEnd->Play();
    co_await Seconds(kLineUp);
    tapToClose->ShowFade(true);
}

Task<> PopupGachaView::OpenOnce(size_t piece) {
    // The shower of the piece before lasts through the suspense and ends here.
    specialLegendary->SetActive(false);
    specialDivine->SetActive(false);
    for (const auto& effect : {highlightSpecialEffect, openChestSpecialEffect, openChestNormalEffect})
        effect->Node().SetActive(false);

    SkeletonPlayback::PlayAnimation(*treasureGraphic, "Open_Chest/open_01");
    if (!IsNormalReward(activeData.rarities[piece])) {
        ShowAndPlay(*openChestSpecialEffect);
        strainAudio.PlayAudioCue();
    }
    co_await Seconds(kStrain);
    SkeletonPlayback::PlayAnimation(*treasureGraphic, "Open_Chest/open_02");
    co_await Seconds(kLidFlight);

    Spawn(piece);
    co_await Seconds(kDisplay);
    highlightSpecialEffect->Node().SetActive(false);
    activeItems[piece]->Node().SetActive(false);
}

void PopupGachaView::Spawn(size_t piece) {
    const GearRarity rarity = activeData.rarities[piece];
    activeItems[piece]->ShowItemFrom(point->Position(), false);

    titleImageTween->Node().SetActive(true);
    titleImageTween->ForcePlay();
    rarityText->SetFrame(rarity);
    rankText->SetText(EnumName(rarity));
    titleName->SetText(activeData.gear[piece]->gearName);

    ShowAndPlay(*openChestNormalEffect);
    if (!IsNormalReward(rarity)) {
        for (const auto& look : specialEffect)
            look->SetFrame(SpecialFrame(rarity));
        ShowAndPlay(*highlightSpecialEffect);
    }
    // Epic gets neither shower, only the highlight.
    specialLegendary->SetActive(rarity == GearRarity::Legendary);
    specialDivine->SetActive(rarity == GearRarity::Divine);
}

void PopupGachaView::HideTitle() {
    titleImageTween->RestartAndDisable();
    titleImageTween->Node().SetActive(false);
}

}  // namespace mm
