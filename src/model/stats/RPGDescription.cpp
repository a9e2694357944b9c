/*
 * Maps stat types to the fixed pieces of text that surround a value in a label. Both functions are
 * plain lookups without state, and a type without an entry gets a default instead of an error.
 */
#include "model/stats/RPGDescription.h"

#include "engine/core/Enum.h"

namespace mm::RPGDescription {

std::string_view StatsSprite(StatsType type) {
    switch (type) {
        case StatsType::HP: return "<sprite=3>";
        case StatsType::Attack: return "<sprite=2>";
        case StatsType::Defense: return "<sprite=1>";
        default: return "";
    }
}

// Each entry brings its own separator: a blank before plain words, or a percent sign that touches
// the number, so 15 and Dodge read "15% Dodge".
std::string_view StatsText(StatsType type) {
    switch (type) {
        case StatsType::HP: return " HP";
        case StatsType::Attack: return " Attack";
        case StatsType::Defense: return " Defense";
        case StatsType::Damage_Reduction: return "% Damage Reduction";
        case StatsType::Crit_Rate: return "% Crit Change";
        case StatsType::Crit_Damage: return "% Crit Damage";
        case StatsType::Dodge: return "% Dodge";
        case StatsType::Life_Steal: return "% Life Steal";
        case StatsType::Reflects_Damage: return "% Reflects Damage";
        case StatsType::Heal_By_Take_Damage: return "% Recover HP of damage taken";
        case StatsType::Armor_Piercing: return "% Armor Penetration";
        case StatsType::Instant_Kill: return "% Instant Kill";
        case StatsType::Boss_Damage: return "% Damage to Boss";
        // The bare enumerator name has no leading blank, so a type that is to be shown needs its
        // own case.
        default: return EnumName(type);
    }
}

}  // namespace mm::RPGDescription
