#pragma once

#include <string_view>

#include "model/stats/UnitStats.h"

namespace mm {

// What the rules of a hit need of a unit.
class IContactHandle {
public:
    // A stat that the unit lacks is null, and its value 0.
    virtual UnitStats* FindStats(StatsType type) const = 0;
    float GetStatsValue(StatsType type) const {
        const UnitStats* stats = FindStats(type);
        return stats ? stats->Value() : 0;
    }
    virtual UnitStats& IncreaseOrInitializationBaseStats(StatsType type, float amount) = 0;
    bool IsAlive() const { return GetStatsValue(StatsType::HP) > 0; }
    virtual bool IsBoss() const = 0;
    virtual bool IsWaveBoss() const = 0;

    // Bonuses that last for one hit.
    virtual void ApplyConditionStatsModifier(bool isWaveBoss) = 0;
    virtual void DenyConditionStatsModifier() = 0;

    // These two only take health. AfterTakeDamage follows, and makes the unit flinch, revive or die.
    virtual void TakeDamage(float damage, bool isCritical) = 0;
    // Gives the health that the unit had.
    virtual float KillInstant() = 0;
    virtual void AfterTakeDamage(bool isRevive) = 0;

    virtual void Heal(float amount) = 0;
    virtual void SetKnockBack(int value, float stunRate, int stunCount) = 0;
    // Counts kills.
    virtual void Killer(int count) = 0;
    virtual void ShowEffectText(std::string_view text) = 0;

protected:
    ~IContactHandle() = default;
};

}  // namespace mm
