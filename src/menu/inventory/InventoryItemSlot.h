#pragma once

#include "menu/cells/GearItem.h"

namespace mm {

// A cell of the inventory page. While it shows a piece, a tap opens that piece's popup.
class InventoryItemSlot final : public GearItem {
public:
    Ref<ExButton> buttonBackground;

    bool IsSlotActive() const { return Info().has_value(); }
    // Shows the same piece at another rarity.
    void UpdateRarity(GearRarity rarity) { GearItem::InternalLoad(GearInfo{Info()->data, rarity}); }
    void OnClick();

private:
    void InternalLoad(const std::optional<GearInfo>& item) override;
    void ShowTutorial();
};

}  // namespace mm
