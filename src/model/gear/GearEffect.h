#pragma once

#include "model/hero/BeforeRewardProperties.h"
#include "model/stats/StatsModifier.h"

namespace mm {

// When an effect acts: at the start of a battle, on its rewards, or on the hero's stats everywhere.
BOOST_DEFINE_ENUM_CLASS(TimeApply, PreStart, BeforeReward, BaseGlobal)

// What an effect needs of the battle's hero.
class IEffectHandle {
public:
    virtual void ConditionChangeStats(const ConditionStatsModifier& modifier) = 0;
    virtual BeforeRewardProperties& GetBeforeRewardStats() = 0;

protected:
    ~IEffectHandle() = default;
};

// What an effect needs of the hero outside a battle. With `savePoint` the stat remembers its value first.
class IGlobalEffectHandle {
public:
    virtual void ApplyGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) = 0;
    virtual void RejectGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) = 0;

protected:
    ~IGlobalEffectHandle() = default;
};

// Something that a piece of gear, or a set, does for the hero.
class GearEffect {
public:
    virtual ~GearEffect() = default;

    TimeApply timeApply = TimeApply::PreStart;
    std::string description;

    // At the start of a battle; nothing for a BaseGlobal effect.
    void ApplyEffect(IEffectHandle& handle);
    // On equip and unequip; only for a BaseGlobal effect.
    void ApplyGlobalEffect(IGlobalEffectHandle& handle, bool savePoint);
    void RejectGlobalEffect(IGlobalEffectHandle& handle, bool savePoint);

private:
    virtual void ApplyEffectHandle(IEffectHandle& handle) = 0;
    virtual void ApplyGlobalEffectHandle(IGlobalEffectHandle&, bool /*savePoint*/) {}
    virtual void RejectGlobalEffectHandle(IGlobalEffectHandle&, bool /*savePoint*/) {}
};

// Changes a stat.
class StatsEffect final : public GearEffect {
public:
    StatsModifier statsModifier;

private:
    void ApplyEffectHandle(IEffectHandle& handle) override;
    void ApplyGlobalEffectHandle(IGlobalEffectHandle& handle, bool savePoint) override;
    void RejectGlobalEffectHandle(IGlobalEffectHandle& handle, bool savePoint) override;
};

// Changes a stat in battle when a condition is met.
class ConditionStatsEffect final : public GearEffect {
public:
    ConditionStatsModifier statsModifier;

private:
    void ApplyEffectHandle(IEffectHandle& handle) override;
};

// Raises a bonus on the battle's rewards.
class SupportGearEffect final : public GearEffect {
public:
    SupportStatsType type = SupportStatsType::Coins_Bonus;
    float value = 0;

private:
    void ApplyEffectHandle(IEffectHandle& handle) override;
};

}  // namespace mm
