#pragma once

#include <optional>
#include <span>

#include "model/stats/DictionaryStats.h"

namespace mm {

// How one equip or unequip changed a stat of the hero.
struct GearPropertiesChange {
    StatsType type = StatsType::HP;
    float valueChange = 0;
};

// A stat of the hero outside a battle: the base, scaled by the gear, plus gear bonuses and bought upgrades.
class HeroGlobalUnitStats final : public BaseUnitStats {
public:
    float Value() const override { return ValueWithBase(BaseValue()); }
    float ValueWithBase(float baseValue) const;

    void ResetUpgradeValue() { upgrade = 0; }
    void AddUpgradeValue(float amount) { upgrade += amount; }

    // The multiplier is kept to two decimals, so that taking gear off leaves no crumbs behind.
    void IncreaseGearMultiplier(float amount);
    void DecreaseGearMultiplier(float amount) { IncreaseGearMultiplier(-amount); }
    void IncreaseGearAdditive(float amount) { gearAdditive += amount; }
    void DecreaseGearAdditive(float amount) { gearAdditive -= amount; }
    void ApplyBaseGlobal(const StatsModifier& modifier) { AddGear(modifier.modifierType, modifier.value); }
    void RejectBaseGlobal(const StatsModifier& modifier) { AddGear(modifier.modifierType, -modifier.value); }

    // Remembers the value before a change of gear, unless one is remembered already.
    void SavePoint();
    bool HasSave() const { return valueSavePoint.has_value(); }
    // The change since the save point, which is then forgotten.
    float GetSavePointOffset();

private:
    void AddGear(ModifierType type, float value);

    float upgrade = 0;
    float gearMultiplier = 0;
    float gearAdditive = 0;
    std::optional<float> valueSavePoint;
};

class HeroDictionaryStats final : public DictionaryStats<HeroGlobalUnitStats> {
public:
    // Starts over: what upgrades and gear gave goes too.
    void SetBaseStats(std::span<const StatsAttribute> attributes);
    void AddStarStats(std::span<const StatsAttribute> attributes);
    void RemoveBaseStats(std::span<const StatsAttribute> attributes);

    // The stats that differ from their save points. All save points are forgotten.
    std::vector<GearPropertiesChange> GetPropertiesChanges();
};

}  // namespace mm
