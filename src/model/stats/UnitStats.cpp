/*
 * Turns modifiers into amounts and applies them to one stat, whose lasting part is current and max
 * and whose temporary part is temp and tempMax. Both Execute overloads get the amount from
 * GetValueAdd before they change anything, then add it to the lasting or to the temporary part.
 */
#include "model/stats/UnitStats.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace mm {

void UnitStats::AddBaseValue(float amount) {
    BaseUnitStats::AddBaseValue(amount);
    current += amount;
    max += amount;
}

void UnitStats::IncreaseCurrentValueMax(float amount) {
    // A current value already above max, which IncreaseCurrentValue allows, comes down to max
    // here.
    current = std::min(current + amount, max);
}

void UnitStats::DecreaseCurrentValue(float amount) {
    current = std::max(current - amount, 0.0f);
}

float UnitStats::GetValueAdd(const StatsModifier& modifier) const {
    return Resolve(modifier.modifierType, modifier.value);
}

void UnitStats::Execute(const StatsModifier& modifier) {
    const float amount = GetValueAdd(modifier);
    if (modifier.changeType == ChangeType::CurrentAndMax) {
        current += amount;
        max += amount;
    } else {
        IncreaseCurrentValueMax(amount);
    }
}

void UnitStats::Execute(const ConditionStatsModifier& modifier) {
    const float amount = GetValueAdd(modifier);
    // With current 80, max 100 and an amount of 30, a change of the current value alone cuts temp
    // to 20, so that Value() gives 100.
    temp += amount;
    if (modifier.changeType == ChangeType::CurrentAndMax)
        tempMax += amount;
    else if (Value() > max)
        temp = max - current;
}

float UnitStats::Resolve(ModifierType type, float value) const {
    switch (type) {
        case ModifierType::Additive: return value;
        case ModifierType::MultiplicativeByBase: return value * BaseValue();
        case ModifierType::MultiplicativeByMax: return value * MaxValue();
    }
    throw std::out_of_range("modifierType");
}

std::string UnitStats::ToString() const {
    return fmt::format("\r{} [{} / {}]", BaseValue(), current, max);
}

}  // namespace mm
