#pragma once

namespace mm {

// What blessings and gear add to a battle's rewards, as fractions: 1 doubles.
struct BeforeRewardProperties {
    float coinsBonus = 0;
    float designsBonus = 0;
    float rareKeyBonus = 0;
    float epicKeyBonus = 0;
};

}  // namespace mm
