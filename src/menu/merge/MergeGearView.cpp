/*
 * Lists the owned copies below Divine as single cells and keeps that grid in step with the merges.
 * OnActiveWithData rebuilds the cells from the player's entries; afterwards the machine calls
 * ShowShield, HideShield and MergeGear as copies are picked, returned or fused. The dots, the
 * filter and the empty note all work from cells. Opening slides the screen in and then stops
 * drawing the menu beneath; closing draws the menu again, raises loadGraphic for the inventory
 * page and slides out.
 */
#include "menu/merge/MergeGearView.h"

#include "engine/scene/World.h"
#include "menu/frame/MainMenuView.h"
#include "menu/inventory/InventoryChannels.h"
#include "model/Elements.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kCopiesPerMerge = PlayerGear::kCopiesPerMerge;

// Drawing what this screen covers would double the time of a frame.
void SetMenuDrawn(bool isDrawn) {
    // Without a live main menu there is nothing to switch.
    if (const auto* menu = Shared<World>().FindLive<MainMenuView>()) menu->GetCanvas().SetEnabled(isDrawn);
}

}  // namespace

void MergeGearView::OnActiveWithData(const std::any& payload) {
    namespace Packed = DataUtility::Inventory;
    // The payload has to hold exactly this type, or any_cast throws.
    const auto& allGear = std::any_cast<const MergeGearViewElement::Payload&>(payload);
    gridLayout->ClearChildren();
    // Clears the cells of an earlier opening, which would otherwise be listed twice.
    for (const auto& cell : std::exchange(cells, {}))
        cell->Node().Destroy();

    for (const std::int64_t entry : Shared<PlayerGear>().PossessionIds()) {
        const auto gear = allGear.find(Packed::RPGId(entry));
        const auto rarity = static_cast<GearRarity>(Packed::Level(entry));
        // An entry whose id is not in the map is skipped, and the test comes before gear is
        // dereferenced.
        if (gear != allGear.end() && rarity < GearRarity::Divine)
            AddCopies({gear->second, rarity}, Packed::Quantity(entry));
    }
    // The order has to be settled before the layout hands out the places.
    gridLayout->Sort(true);
    gridLayout->ForceUpdate();
    UpdateEmptyView();
}

void MergeGearView::SelectedShowType(std::optional<GearType> type) {
    for (const auto& cell : cells)
        cell->SelectedShowType(type);
    scrollView->SetNormalizedPosition(1);
    UpdateEmptyView();
}

void MergeGearView::ShowShield(const GearInfo& picked) {
    for (const auto& cell : cells)
        cell->ShowShield(picked);
}

void MergeGearView::HideShield() {
    for (const auto& cell : cells)
        cell->HideShield();
}

void MergeGearView::MergeGear(MergeGearItemSlot& kept, MergeGearItemSlot& consumed1,
                              MergeGearItemSlot& consumed2) {
    const GearInfo info = kept.Info();
    Shared<InfoData>().NeedShowPopupRate();
    Shared<PlayerGear>().MergeGear(info.data->id, info.rarity, info.data->type);

    // The consumed cells leave the list before they are destroyed, so that CopiesOf below does not
    // touch them.
    std::erase_if(cells,
                  [&](const auto& cell) { return cell.Get() == &consumed1 || cell.Get() == &consumed2; });
    consumed1.Node().Destroy();
    consumed2.Node().Destroy();

    // The kept cell gave up its place when it was picked, so CopiesOf passes over it. Of five
    // copies two remain here, fewer than three, and their dots go out.
    const auto left = CopiesOf(info);
    for (const auto& cell : left)
        cell->SetNotification(std::ssize(left) >= kCopiesPerMerge);
    const auto higher = CopiesOf(Merged(info));
    // The one added is the kept cell, which is about to join them. Two copies at the higher rarity
    // make 2 + 1 = 3, so all three get the dot, unless they are Divine, which SetNotification
    // refuses.
    const bool canMergeAgain = std::ssize(higher) + 1 >= kCopiesPerMerge;
    for (const auto& cell : higher)
        cell->SetNotification(canMergeAgain);
    kept.UpRank(canMergeAgain);

    // Dots and rarity both enter SortValue, so the old order no longer holds.
    gridLayout->Sort(true);
    gridLayout->SetDirty();
}

void MergeGearView::OnShow() {
    safeView->SetAnchoredPosition({Rect().Size().x, safeView->AnchoredPosition().y});
    // The menu is switched off only at the end, as it shows beside the screen during the slide.
    Slide(0, Ease::OutSine).OnComplete([this] {
        SetMenuDrawn(false);
        OnShowCompleted();
    });
}

void MergeGearView::OnHide() {
    // Drawn again before the slide starts, because the slide uncovers it.
    SetMenuDrawn(true);
    Shared<InventoryChannels>().loadGraphic.RaiseEvent();
    Slide(Rect().Size().x, Ease::InSine).OnComplete([this] { OnHideCompleted(); });
}

Tween MergeGearView::Slide(float toX, Ease ease) {
    // The height is left alone: the banner may change it meanwhile.
    const auto setX = [this](float x) { safeView->SetAnchoredPosition({x, safeView->AnchoredPosition().y}); };
    // Stops a slide that is still running, so that two do not move x at once. The new one sets out
    // from wherever the screen stands.
    tween::Kill(safeView->Node());
    return tween::Value(safeView->Node(), safeView->AnchoredPosition().x, toX, kSlideSeconds, setX)
        .SetEase(ease);
}

void MergeGearView::AddCopies(const GearInfo& info, int copies) {
    for (int copy = 0; copy < copies; ++copy) {
        MergeGearItemSlot& cell =
            Instantiate(gridLayout->Node(), "Pick " + info.data->gearName, itemSlotPrefab);
        // The size of the whole stack decides: four copies all get the dot, though one merge takes
        // three.
        cell.SetData(info, copies >= kCopiesPerMerge);
        cells.emplace_back(cell);
        gridLayout->Children.emplace_back(cell);
    }
}

std::vector<Ref<MergeGearItemSlot>> MergeGearView::CopiesOf(const GearInfo& info) const {
    std::vector<Ref<MergeGearItemSlot>> copies = cells;
    // Works on a copy of the list, so erasing here leaves cells untouched. Copies that are in the
    // machine are not active and do not count.
    std::erase_if(copies, [&](const auto& cell) { return !cell->IsActive || cell->Info() != info; });
    return copies;
}

void MergeGearView::UpdateEmptyView() {
    // Goes by the active cells, so a filter that matches nothing brings up the note as well.
    emptyView->SetActive(std::ranges::none_of(cells, [](const auto& cell) { return cell->IsActive; }));
}

}  // namespace mm
