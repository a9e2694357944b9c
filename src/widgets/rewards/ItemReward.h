#pragma once

#include <string_view>

#include "model/economy/EconomicContent.h"
#include "widgets/theme/Piece.h"

namespace mm {

// A cell that shows one item of a reward.
class ItemReward final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> amountText;

    void Load(ItemType type, int amount, std::string_view extension = {});
    void SetAmount(int amount);
    Sprite GetSprite() const { return icon->sprite; }
};

inline constexpr float kRewardCellSize = 220;

ItemReward& BuildItemReward(SceneObject& root);

}  // namespace mm
