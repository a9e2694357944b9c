/*
 * Keeps a list of watchers, each with its own running count and remaining number of firings.
 * IncreaseCurrentValue adds the amount to the counts, tests them against their thresholds and
 * raises the modifiers that match. The list holds only addresses of modifiers, which is also how
 * Deny finds them.
 */
#include "model/stats/ConditionUnitStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mm {
namespace {

// Tolerates rounding in summed amounts: ten times 0.1f gives about 1.0000001, which still equals
// 1. The absolute part lets 0 match 0, as the comparison is strict.
bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();
    const float magnitude = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(kRelativeTolerance * magnitude, kAbsoluteTolerance);
}

}  // namespace

void ConditionUnitStats::Apply(const ConditionStatsModifier& condition) {
    modifiers.push_back({&condition, 0, condition.applyCount});
}

void ConditionUnitStats::Deny(const ConditionStatsModifier& condition) {
    // Removes the first match only, so a modifier applied twice keeps one watcher.
    const auto found = std::ranges::find(modifiers, &condition, &Modifier::condition);
    if (found != modifiers.end()) modifiers.erase(found);
}

void ConditionUnitStats::IncreaseCurrentValue(float amount) {
    // Runs backwards by index, as erasing would spoil iterators. The clamp keeps the index inside
    // a list that a listener has shortened, and watchers appended meanwhile wait for the next
    // call.
    for (auto i = std::ssize(modifiers) - 1; i >= 0; i = std::min(i, std::ssize(modifiers)) - 1) {
        const auto watcher = modifiers.begin() + i;
        const ConditionStatsModifier& condition = *watcher->condition;
        watcher->conditionsValue += amount;
        const float threshold = Resolve(condition.conditionModifierType, condition.conditionValue);
        if (!IsConditionMatch(condition.conditionType, threshold, watcher->conditionsValue)) continue;

        // The books are done before the raise, because a listener may apply or deny a modifier.
        if (condition.ResetIfConditionIsMet()) watcher->conditionsValue = 0;
        // A negative count means no limit and is left alone; a count of 1 drops to 0 and ends the
        // watch.
        if (watcher->conditionsApplyCount >= 0 && --watcher->conditionsApplyCount <= 0)
            modifiers.erase(watcher);
        modifierEvent->RaiseEvent(condition);
    }
}

float ConditionUnitStats::GetConditionValue(ModifierType type, const UnitStats& stats, float value) {
    return stats.Resolve(type, value);
}

bool ConditionUnitStats::IsConditionMatch(ConditionType type, float threshold, float counter) {
    switch (type) {
        case ConditionType::GreaterThan: return counter > threshold;
        case ConditionType::LessThan: return counter < threshold;
        case ConditionType::EqualTo: return Approximately(counter, threshold);
        case ConditionType::GreaterThanOrEqualTo: return counter >= threshold;
        case ConditionType::LessThanOrEqualTo: return counter <= threshold;
    }
    throw std::out_of_range("type");
}

}  // namespace mm
