#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "menu/merge/MergeGearItemSlot.h"

namespace mm {

// The screen on which three copies of a piece become one of the next rarity. It has a cell for every copy.
class MergeGearView final : public RoutemarkUICanvasWithAnimation {
public:
    Ref<ScrollView> scrollView;
    Ref<ExAnimatedLayout> gridLayout;
    Prefab<MergeGearItemSlot> itemSlotPrefab;
    // Stands in the grid's place while that shows no cell.
    Ref<SceneObject> emptyView;

    void OnActiveWithData(const std::any& payload) override;

    // Without a type it shows all.
    void SelectedShowType(std::optional<GearType> type);
    // Dims every copy that is not like the picked one.
    void ShowShield(const GearInfo& picked);
    void HideShield();

    // Merges in the save, and makes `kept` the result.
    void MergeGear(MergeGearItemSlot& kept, MergeGearItemSlot& consumed1, MergeGearItemSlot& consumed2);

private:
    void OnShow() override;
    void OnHide() override;
    Tween Slide(float toX, Ease ease);

    void AddCopies(const GearInfo& info, int copies);
    // Those in the grid, not in the machine.
    std::vector<Ref<MergeGearItemSlot>> CopiesOf(const GearInfo& info) const;
    void UpdateEmptyView();

    std::vector<Ref<MergeGearItemSlot>> cells;
};

void BuildMergeGear(SceneObject& root);

}  // namespace mm
