#pragma once

#include <string>

#include "model/stats/StatsModifier.h"

namespace mm {

// One number of a unit, built on the base value that its data gives it.
class BaseUnitStats {
public:
    virtual ~BaseUnitStats() = default;

    virtual float Value() const = 0;
    float BaseValue() const { return base; }
    void SetBaseValue(float value) { base = value; }
    virtual void AddBaseValue(float amount) { base += amount; }

private:
    float base = 0;
};

// A stat in battle: a current value under a maximum, each with a temporary part that lasts for one hit.
class UnitStats : public BaseUnitStats {
public:
    float Value() const override { return current + temp; }
    void SetValue(float value) { current = value; }
    float MaxValue() const { return max + tempMax; }
    void SetMaxValue(float value) { max = value; }

    // Raises the base, the current value and the maximum alike.
    void AddBaseValue(float amount) override;
    // Without a cap.
    virtual void IncreaseCurrentValue(float amount) { current += amount; }
    // Up to the maximum.
    void IncreaseCurrentValueMax(float amount);
    // Down to 0.
    void DecreaseCurrentValue(float amount);
    void ResetCurrentValue() { current = 0; }

    // What the modifier would add now.
    float GetValueAdd(const StatsModifier& modifier) const;
    // Changes the stat for good.
    void Execute(const StatsModifier& modifier);
    // Changes the temporary part, until ResetTemp.
    void Execute(const ConditionStatsModifier& modifier);
    void ResetTemp() { temp = tempMax = 0; }

    // The amount that `value` stands for: itself, or that fraction of the base or of the maximum.
    float Resolve(ModifierType type, float value) const;

    std::string ToString() const;

private:
    float current = 0;
    float max = 0;
    float temp = 0;
    float tempMax = 0;
};

}  // namespace mm
