/*
 * Fills a reward cell with the sprite of an item and its amount as text.
 */
#include "widgets/rewards/ItemReward.h"

#include "engine/core/Shared.h"
#include "model/economy/ItemManager.h"
#include "toolkit/text/IntegerText.h"

namespace mm {

void ItemReward::Load(ItemType type, int amount, std::string_view extension) {
    icon->sprite = Shared<ItemManager>().GetSprite(type, extension);
    // An item without a sprite shows only its amount.
    icon->SetEnabled(static_cast<bool>(icon->sprite));
    SetAmount(amount);
}

void ItemReward::SetAmount(int amount) {
    IntegerText::SetText(*amountText, amount);
}

}  // namespace mm
