/*
 * Shows a piece of gear as its icon on the frame of its rarity: the builders make frame and icon
 * once, and loading a piece refills them.
 */
#include "menu/cells/GearItem.h"

#include "widgets/theme/Theme.h"

namespace mm {

void GearItem::InternalLoad(const std::optional<GearInfo>& item) {
    gearInfo = item;
    // An empty cell has no rarity to read, so Common stands in.
    backgroundImage->SetFrame(item ? item->rarity : GearRarity::Common);
}

void AddGearFace(SceneObject& parent, GearItem& item) {
    constexpr float kIconInset = 0.12f;
    auto frame = theme::Picker(parent, theme::RarityCells()).Fill().Hidden();
    auto icon = theme::Picture<ExActivableImage>(frame, {}).Fill({0, -3, 0, 3});
    icon->Rect().SetAnchors(vec2(kIconInset), vec2(1 - kIconInset));
    icon->activeParent = true;
    item.backgroundImage = frame;
    item.iconImage = icon;
}

// At size 290 the rim scales by sqrt(290 / 158), about 1.35, while the cell is 1.84 times as
// large.
theme::Piece<GearItem> AddGearItem(SceneObject& parent, float size) {
    auto& item = theme::Group(parent, "Gear").Size(size).Add<GearItem>();
    AddGearFace(item.Node(), item);
    // The rim grows with the cell, though not as fast.
    item.backgroundImage->spriteScale = std::sqrt(size / kGearCellSize);
    return item;
}

}  // namespace mm
