/*
 * Sends each gear effect to the moment at which it acts. The public methods of GearEffect check
 * timeApply and then call the private overrides, so a caller can hand over all its effects and
 * only the fitting ones respond. The overrides pass on a stat modifier or add to the reward
 * bonuses.
 */
#include "model/gear/GearEffect.h"

#include "engine/core/Shared.h"
#include "model/stats/StatsChannels.h"

namespace mm {

void GearEffect::ApplyEffect(IEffectHandle& handle) {
    if (timeApply != TimeApply::BaseGlobal) ApplyEffectHandle(handle);
}

void GearEffect::ApplyGlobalEffect(IGlobalEffectHandle& handle, bool savePoint) {
    if (timeApply == TimeApply::BaseGlobal) ApplyGlobalEffectHandle(handle, savePoint);
}

void GearEffect::RejectGlobalEffect(IGlobalEffectHandle& handle, bool savePoint) {
    if (timeApply == TimeApply::BaseGlobal) RejectGlobalEffectHandle(handle, savePoint);
}

// A BeforeReward effect gets past the check in ApplyEffect, so it has to be stopped here.
void StatsEffect::ApplyEffectHandle(IEffectHandle&) {
    if (timeApply != TimeApply::PreStart) return;
    statsModifier.isUnEquip = false;
    Shared<StatsChannels>().changeStatsEvent.RaiseEvent(statsModifier);
}

void StatsEffect::ApplyGlobalEffectHandle(IGlobalEffectHandle& handle, bool savePoint) {
    handle.ApplyGlobalStatsModifier(statsModifier, savePoint);
}

// This has to receive the same modifier values as the apply did, since the stat undoes it by
// adding the negated value.
void StatsEffect::RejectGlobalEffectHandle(IGlobalEffectHandle& handle, bool savePoint) {
    handle.RejectGlobalStatsModifier(statsModifier, savePoint);
}

void ConditionStatsEffect::ApplyEffectHandle(IEffectHandle& handle) {
    if (timeApply != TimeApply::PreStart) return;
    statsModifier.isUnEquip = false;
    handle.ConditionChangeStats(statsModifier);
}

// Bonuses add up: effects of 0.1 and 0.2 on coins raise coinsBonus by 0.3. There is no check for
// PreStart here, so the bonus counts at either battle time.
void SupportGearEffect::ApplyEffectHandle(IEffectHandle& handle) {
    BeforeRewardProperties& bonuses = handle.GetBeforeRewardStats();
    switch (type) {
        case SupportStatsType::Coins_Bonus: bonuses.coinsBonus += value; break;
        case SupportStatsType::Designs_Bonus: bonuses.designsBonus += value; break;
        case SupportStatsType::Rare_Key_Bonus: bonuses.rareKeyBonus += value; break;
        case SupportStatsType::Epic_Key_Bonus: bonuses.epicKeyBonus += value; break;
        default: break;
    }
}

}  // namespace mm
