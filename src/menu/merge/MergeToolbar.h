#pragma once

#include "menu/merge/MergeGearView.h"

namespace mm {

// The merge screen's filter by gear type.
class MergeToolbar final : public Component {
public:
    Ref<MergeGearView> mergeGearView;
    // That of "all", then one for each type.
    std::array<Ref<Graphic>, 1 + kGearCount> graphics;
    // The highlight.
    Ref<SceneObject> slider;
    Color activeColor = kWhite;
    Color normalColor = kWhite;

    // Without a type it shows all.
    void OnClick(std::optional<GearType> type);

private:
    Graphic& CurrentGraphic() const {
        return *graphics.at(currentType ? 1 + static_cast<size_t>(*currentType) : 0);
    }

    std::optional<GearType> currentType;
};

}  // namespace mm
