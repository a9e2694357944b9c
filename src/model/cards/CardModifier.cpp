/*
 * Turns taking a card and giving it back into stat events. Equip and UnEquip choose the value and
 * keep runtimeLevel; Raise writes value and direction into the card's own statsModifier and sends
 * it.
 */
#include "model/cards/CardModifier.h"

#include <numeric>

#include "toolkit/text/FormatNumber.h"

namespace mm {

std::string CardModifier::Describe(float value) const {
    const bool inPercent = statsModifier.modifierType == ModifierType::MultiplicativeByBase;
    return FormatNumber(description, inPercent ? value * 100 : value);
}

void CardModifier::Raise(float value, bool isUnEquip) {
    statsModifier.value = value;
    statsModifier.isUnEquip = isUnEquip;
    statsModifierEvent->RaiseEvent(statsModifier);
}

void UnlimitedCardModifier::Equip() {
    ++runtimeLevel;
    Raise(statsModifier.value, false);
}

void UnlimitedCardModifier::UnEquip() {
    if (runtimeLevel == 0) return;
    --runtimeLevel;
    Raise(statsModifier.value, true);
}

std::string StackCardModifier::Description() const {
    return Describe(value.at(std::min(runtimeLevel, TotalLevel() - 1)));
}

void StackCardModifier::Equip() {
    if (!IsAvailable()) return;
    // Reads the value before counting up, while UnEquip counts down first, so both use the same
    // level. With values 5 and 8, the second take raises 8 and its return takes back 8.
    Raise(value[runtimeLevel], false);
    ++runtimeLevel;
}

void StackCardModifier::UnEquip() {
    if (runtimeLevel > 0) Raise(value[--runtimeLevel], true);
}

void WaveStackCardModifier::Equip() {
    if (!IsAvailable()) return;
    ++runtimeLevel;
    // Kept for UnEquip, which must take back the same sum. With values 5 and 8, the second take
    // raises 13.
    addValue = std::accumulate(value.begin(), value.begin() + runtimeLevel, 0.0f);
    Raise(addValue, false);
}

}  // namespace mm
