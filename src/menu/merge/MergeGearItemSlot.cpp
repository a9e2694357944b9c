/*
 * Keeps the state of one copy in the merge grid: its piece, its dot, its shield and its place in
 * the order. A tap offers the copy to the machine, and once accepted the cell hides and gives up
 * its place. IsActive stands for that place and is apart from the node being visible, so a cell
 * can hold a place unseen while its picture flies back.
 */
#include "menu/merge/MergeGearItemSlot.h"

#include "menu/merge/MergeGearMachine.h"

namespace mm {

// Call it below Divine only: the next value is taken without a check.
GearInfo Merged(const GearInfo& info) {
    return {info.data, static_cast<GearRarity>(static_cast<int>(info.rarity) + 1)};
}

int MergeGearItemSlot::SortValue() const {
    // A mergeable copy of rarity 2 and type 4 scores 1000 + 200 - 4 = 1196, ahead of an
    // unmergeable one of rarity 5 and type 0 with 500.
    return (isCanMerge ? 1000 : 0) + static_cast<int>(Info().rarity) * 100 -
           static_cast<int>(Info().data->type);
}

void MergeGearItemSlot::SetData(const GearInfo& info, bool canMerge) {
    picture->Load(info);
    SetNotification(canMerge);
}

void MergeGearItemSlot::SetNotification(bool canMerge) {
    isCanMerge = canMerge && Info().rarity < GearRarity::Divine;
    notificationMerge->SetActive(isCanMerge);
}

void MergeGearItemSlot::UpRank(bool canMerge) {
    SetData(Merged(Info()), canMerge);
}

void MergeGearItemSlot::OnClick() {
    if (Info().rarity == GearRarity::Divine || !machine->SelectGear(*this)) return;
    // Has to be set before the node is hidden, because OnDisable reads it.
    ignoreResetPosition = true;
    Node().SetActive(false);
}

void MergeGearItemSlot::ActiveNotShowGraphic() {
    IsActive = true;
    animatedLayout->SetDirty();
}

void MergeGearItemSlot::SelectedShowType(std::optional<GearType> type) {
    Node().SetActive(!type || type == Info().data->type);
}

void MergeGearItemSlot::OnDisable() {
    // The exchange clears the flag, so it holds for one departure. Hiding by the type filter takes
    // the base class's way.
    if (!std::exchange(ignoreResetPosition, false)) return ExAnimatedLayoutChild::OnDisable();
    IsActive = false;
    animatedLayout->SetDirty();
}

void MergeGearItemSlot::SetShielded(bool isShielded) {
    shield->SetActive(isShielded);
    // Hiding the parent keeps the dot's own state, which reappears when the shield goes.
    notificationMerge->Parent()->SetActive(!isShielded);
}

}  // namespace mm
