#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "model/gear/GearType.h"
#include "toolkit/widgets/ExImage.h"

namespace mm {

// The counter of one kind of design. A tap opens the piece that is worn in the slot which they upgrade.
class InventoryDesignItem final : public Component {
public:
    Ref<SceneObject> hasDesignView;
    Ref<SceneObject> noneView;
    Ref<ExPickerImage> icon;
    Ref<Label> amount;

    void Load(GearType type, int count);
    void Hide() { ShowViews(false); }
    void OnClick();

private:
    void ShowViews(bool hasDesign);

    GearType currentIndex = GearType::Weapon;
};

// The row of the designs that are owned.
class InventoryDesign final : public Component {
public:
    std::array<Ref<InventoryDesignItem>, kGearCount> designItems;

    // By gear type.
    void LoadDesign(const std::array<int, kGearCount>& counts);
};

}  // namespace mm
