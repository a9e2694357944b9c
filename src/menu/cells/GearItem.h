#pragma once

#include "menu/cells/BaseItem.h"
#include "model/gear/Gear.h"
#include "widgets/theme/Piece.h"

namespace mm {

// The picture of a piece of gear on the frame of its rarity. Without a piece the frame is hidden too.
class GearItem : public BaseItem<GearInfo> {
public:
    Ref<ExPickerImage> backgroundImage;

    const std::optional<GearInfo>& Info() const { return gearInfo; }

protected:
    void InternalLoad(const std::optional<GearInfo>& item) override;

private:
    std::optional<GearInfo> gearInfo;
};

inline constexpr float kGearCellSize = 158;

// Gives `item` its frame and icon, which fill `parent`.
void AddGearFace(SceneObject& parent, GearItem& item);
// An empty cell that cannot be tapped.
theme::Piece<GearItem> AddGearItem(SceneObject& parent, float size = kGearCellSize);

}  // namespace mm
