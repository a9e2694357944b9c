/*
 * Turns the purchase flags of the save into upgrade values on the shared hero's global stats.
 */
#include "model/hero/UpgradeData.h"

#include "engine/core/Shared.h"
#include "model/hero/Hero.h"

namespace mm {

void UpgradeData::Load(std::span<const std::uint8_t> bought) const {
    // Without the reset, a second Load would add the same upgrades again.
    for (StatsType type : {StatsType::HP, StatsType::Attack, StatsType::Defense})
        Shared<Hero>().GetHeroGlobalStats(type).ResetUpgradeValue();

    for (size_t row = std::min(bought.size(), upgradeInfos.size()); row-- > 0;) {
        const UpgradeInfo& info = upgradeInfos[row];
        // An entry of 5 adds the row's HP and defence values but not its attack.
        if (bought[row] & kUpgradeHP) AddStatsValue(StatsType::HP, info.hpValue);
        if (bought[row] & kUpgradeAttack) AddStatsValue(StatsType::Attack, info.attackValue);
        if (bought[row] & kUpgradeDefence) AddStatsValue(StatsType::Defense, info.defenceValue);
    }
}

void UpgradeData::AddStatsValue(StatsType type, float value) const {
    Shared<Hero>().GetHeroGlobalStats(type).AddUpgradeValue(value);
}

}  // namespace mm
