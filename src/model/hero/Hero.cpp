/*
 * Holds the chosen hero and turns its attributes into stats. The hero's own attributes and its
 * star bonus go in as base values, while gear adds to the same entries through GetHeroGlobalStats.
 * SetGamePlayStats then reduces each entry to one plain number for a battle.
 */
#include "model/hero/Hero.h"

#include "model/gear/PlayerGear.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/UserData.h"

namespace mm {

Task<> Hero::Load() {
    const RPGData& rpg = Shared<PlayerData>().GetRPG();
    const std::int64_t entry = rpg.Inventory.heroes.at(static_cast<size_t>(rpg.CurrentHeroIndex));
    const Ref<HeroInfo> info = co_await RPGIdentityDataUtility::LoadIdentityAssetAsync<HeroInfo>(
        DataUtility::Inventory::RPGId(entry));

    // The hero is forgotten before Become runs, which would otherwise subtract the old attributes
    // from stats that are already empty. Gear goes on last, because clearing removes its bonuses
    // too.
    currentInfo = nullptr;
    heroStats.Clear();
    Become(*info, std::clamp(DataUtility::Inventory::Level(entry), 0, kHighestStar));
    co_await Shared<PlayerGear>().Load();
}

// The same hero with another star is ignored here; UpdateHeroInfo handles that case.
void Hero::ChangeHero(HeroInfo& info, int star) {
    if (NeedChangeHero(info)) Become(info, star);
}

void Hero::UpdateHeroInfo(HeroInfo& info, int star) {
    if (!NeedChangeHero(info)) Become(info, star);
}

void Hero::Become(HeroInfo& info, int star) {
    if (currentInfo) {
        // Only the base is taken back, using the old star, so this must come before currentStar is
        // overwritten.
        heroStats.RemoveBaseStats(currentInfo->baseAttributes);
        heroStats.RemoveBaseStats(currentInfo->StarBonus(currentStar));
    }
    currentInfo = info;
    currentStar = star;
    heroStats.AddStarStats(info.baseAttributes);
    heroStats.AddStarStats(info.StarBonus(star));
}

float Hero::GetHeroStats(StatsType type) const {
    if (const HeroGlobalUnitStats* stats = heroStats.Find(type)) return stats->Value();
    throw std::out_of_range("the hero has no such stat");
}

HeroGlobalUnitStats& Hero::GetHeroGlobalStats(StatsType type) {
    return heroStats.IncreaseOrInitializationBaseStats(type, 0);
}

BeforeRewardProperties Hero::SetGamePlayStats(DictionaryStats<UnitStats>& battleStats) const {
    const BlessingData& blessing = Shared<PlayerData>().GetRPG().Blessing;
    battleStats.Clear();
    for (const auto& [type, stats] : heroStats) {
        const bool isBlessed = (type == StatsType::Attack && blessing.IsActive(BlessingData::kAttack)) ||
                               (type == StatsType::HP && blessing.IsActive(BlessingData::kHP));
        // Only the base is doubled. With base 100, gear multiplier 0.25, gear additive 10 and
        // upgrade 5, a blessing raises the stat from 140 to 265, not to 280.
        const float base = isBlessed ? 2 * stats->BaseValue() : stats->BaseValue();
        battleStats.IncreaseOrInitializationBaseStats(type, stats->ValueWithBase(base));
    }
    return {.coinsBonus = blessing.IsActive(BlessingData::kCoins) ? 1.0f : 0.0f};
}

}  // namespace mm
