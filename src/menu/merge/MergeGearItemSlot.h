#pragma once

#include "menu/cells/GearItem.h"
#include "toolkit/layout/ExAnimatedLayout.h"

namespace mm {

class MergeGearMachine;

// One owned copy in the merge screen's grid.
class MergeGearItemSlot final : public ExAnimatedLayoutChild {
public:
    Ref<MergeGearMachine> machine;
    Ref<GearItem> picture;
    // The red dot of a copy that has two like it. Its parent is hidden while the cell is shielded.
    Ref<SceneObject> notificationMerge;
    // Dims a copy that does not match the picked one.
    Ref<SceneObject> shield;

    const GearInfo& Info() const { return picture->Info().value(); }
    // Descending: those that can merge, then by rarity, then in the order of the slots.
    int SortValue() const override;

    void SetData(const GearInfo& info, bool canMerge);
    void SetNotification(bool canMerge);
    void UpRank(bool canMerge);

    void OnClick();
    // Takes its place in the grid again, still unseen, for its picture to fly back to.
    void ActiveNotShowGraphic();

    void SelectedShowType(std::optional<GearType> type);
    void ShowShield(const GearInfo& picked) { SetShielded(Info() != picked); }
    void HideShield() { SetShielded(false); }

private:
    void OnDisable() override;
    void SetShielded(bool isShielded);

    bool isCanMerge = false;
    // While it leaves for the machine.
    bool ignoreResetPosition = false;
};

// The same piece, one rarity higher.
GearInfo Merged(const GearInfo& info);

}  // namespace mm
