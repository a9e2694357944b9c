#pragma once

#include "engine/task/Task.h"
#include "model/hero/BeforeRewardProperties.h"
#include "model/hero/HeroGlobalUnitStats.h"
#include "model/hero/HeroInfo.h"

namespace mm {

// The chosen hero, with the stats that its star, the bought upgrades and the equipped gear add up to.
// The launch's one is Shared<Hero>(); its gear is Shared<PlayerGear>().
class Hero final : public Object {
public:
    static constexpr int kHighestStar = 11;

    // Rebuilds the hero and its gear from the saved progress. UpgradeData::Load comes after it.
    Task<> Load();

    // Who it is. Info throws before a hero is loaded.
    HeroInfo& Info() const { return *currentInfo; }
    int Star() const { return currentStar; }
    bool NeedChangeHero(const HeroInfo& info) const { return &info != currentInfo.Get(); }
    // What upgrades and gear give stays. RPGData::UseHero records the choice.
    void ChangeHero(HeroInfo& info, int star);
    // Takes note of a new star, if `info` is the chosen hero.
    void UpdateHeroInfo(HeroInfo& info, int star);

    // Stats. GetHeroStats throws for one that the hero lacks; GetHeroGlobalStats makes it.
    float GetHeroStats(StatsType type) const;
    HeroGlobalUnitStats& GetHeroGlobalStats(StatsType type);
    std::vector<GearPropertiesChange> GetPropertiesChanges() { return heroStats.GetPropertiesChanges(); }
    // Replaces all stats, for trying things out.
    void DebugLoad(std::span<const StatsAttribute> attributes) { heroStats.SetBaseStats(attributes); }

    // Fills a battle's stats. An active blessing doubles the base, which the gear then scales.
    BeforeRewardProperties SetGamePlayStats(DictionaryStats<UnitStats>& battleStats) const;

private:
    void Become(HeroInfo& info, int star);

    Ref<HeroInfo> currentInfo;
    int currentStar = 0;
    HeroDictionaryStats heroStats;
};

}  // namespace mm
