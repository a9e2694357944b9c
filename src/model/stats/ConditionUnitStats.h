#pragma once

#include <vector>

#include "model/stats/StatsChannels.h"
#include "model/stats/UnitStats.h"

namespace mm {

// A counter, such as attacks or kills, that fires the modifiers watching it when they reach their thresholds.
class ConditionUnitStats final : public UnitStats {
public:
    explicit ConditionUnitStats(ScriptableEventStatsModifier& modifierEvent) : modifierEvent(modifierEvent) {}

    // Begins and ends the watch of that very modifier, which must outlive it.
    void Apply(const ConditionStatsModifier& condition);
    void Deny(const ConditionStatsModifier& condition);

    // Feeds each watcher's own count; the stat's value stays.
    void IncreaseCurrentValue(float amount) override;

    // The threshold that `value` stands for on that stat, and the test against it.
    static float GetConditionValue(ModifierType type, const UnitStats& stats, float value);
    static bool IsConditionMatch(ConditionType type, float threshold, float counter);

private:
    struct Modifier {
        const ConditionStatsModifier* condition;
        float conditionsValue;
        int conditionsApplyCount;
    };

    Ref<ScriptableEventStatsModifier> modifierEvent;
    std::vector<Modifier> modifiers;
};

}  // namespace mm
