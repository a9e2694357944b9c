/*
 * Keeps the base, upgrades and gear bonuses of a hero's stat apart and combines them when the
 * value is read, so each source can be taken back without touching the others. Save points measure
 * what a change of gear did to the result.
 */
#include "model/hero/HeroGlobalUnitStats.h"

#include <cmath>
#include <ranges>
#include <utility>

namespace mm {

// The multiplier scales only the base: 100 with 0.25 gives 125, and the additive and upgrade parts
// come on top.
float HeroGlobalUnitStats::ValueWithBase(float baseValue) const {
    return upgrade + (gearAdditive + baseValue * (gearMultiplier + 1));
}

void HeroGlobalUnitStats::IncreaseGearMultiplier(float amount) {
    const double sum = gearMultiplier + amount;
    gearMultiplier = static_cast<float>(std::nearbyint(sum * 100) / 100);
}

void HeroGlobalUnitStats::SavePoint() {
    // One equip can change a stat several times, so the first value is kept and the offset covers
    // them all.
    if (!valueSavePoint) valueSavePoint = Value();
}

float HeroGlobalUnitStats::GetSavePointOffset() {
    // Without a save point the offset is 0.
    return Value() - std::exchange(valueSavePoint, std::nullopt).value_or(Value());
}

void HeroGlobalUnitStats::AddGear(ModifierType type, float value) {
    if (type == ModifierType::Additive)
        IncreaseGearAdditive(value);
    else
        IncreaseGearMultiplier(value);
}

void HeroDictionaryStats::SetBaseStats(std::span<const StatsAttribute> attributes) {
    Clear();
    AddStarStats(attributes);
}

void HeroDictionaryStats::AddStarStats(std::span<const StatsAttribute> attributes) {
    for (const auto& [type, value] : std::views::reverse(attributes))
        IncreaseOrInitializationBaseStats(type, value);
}

void HeroDictionaryStats::RemoveBaseStats(std::span<const StatsAttribute> attributes) {
    // A stat that is missing is skipped, not created with a negative base.
    for (const auto& [type, value] : std::views::reverse(attributes))
        if (HeroGlobalUnitStats* stats = Find(type)) stats->AddBaseValue(-value);
}

std::vector<GearPropertiesChange> HeroDictionaryStats::GetPropertiesChanges() {
    // Giving and taking the same bonus can leave a rounding error, which is no change.
    constexpr float kSmallestChange = 1e-5f;
    std::vector<GearPropertiesChange> changes;
    for (const auto& [type, stats] : *this)
        if (const float change = stats->GetSavePointOffset(); std::abs(change) > kSmallestChange)
            changes.push_back({type, change});
    return changes;
}

}  // namespace mm
