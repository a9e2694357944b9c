#pragma once

#include "model/stats/StatsModifier.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

using ScriptableEventStatsModifier = ScriptableEventValue<StatsModifier>;
using ScriptableEventStatsModifierCondition = ScriptableEventValue<ConditionStatsModifier>;

// Where cards and gear effects raise their modifiers and the battle's hero listens: Shared<StatsChannels>().
struct StatsChannels {
    // A change to make now.
    ScriptableEventStatsModifier changeStatsEvent{"ChangeStats"};
    // A change to make at the start of every wave from now on.
    ScriptableEventStatsModifier waveChangeStatsEvent{"WaveChangeStats"};
    ScriptableEventStatsModifierCondition conditionStatsModifier{"ConditionChangeStats"};
};

}  // namespace mm
