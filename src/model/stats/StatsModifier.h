#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace mm {

// The numbers of a fighting unit, and the counters that the battle keeps for it.
BOOST_DEFINE_ENUM_CLASS(StatsType, HP, Attack, Defense, Damage_Reduction, Crit_Rate, Crit_Damage, Dodge,
                        Life_Steal, Projectile, Ricochet, Fury, Revive, Reflects_Damage, Kill_Count,
                        Block_Count, Heal_By_Take_Damage, Armor_Piercing, Instant_Kill, Boss_Damage,
                        Attack_Count, First_Attack_Damage, None, Crit_Count, Stun_Count, Stun_Rate,
                        Knock_Back_Value, Not_Use, Scatter_Shot)

// Bonuses that are no stats of a unit.
BOOST_DEFINE_ENUM_CLASS(SupportStatsType, Coins_Bonus, Designs_Bonus, Rare_Key_Bonus, First_Select_Card,
                        Epic_Key_Bonus, Start_Ball, Drop_Ball_In_Hit, Chapter_Economic_Ball,
                        End_Wave_Economic_Ball, Select_Card_Bonus, Skill_Cost, Refresh_Card_Free)

// Whether a value is an amount, or a fraction of the stat's base or of its maximum.
BOOST_DEFINE_ENUM_CLASS(ModifierType, Additive, MultiplicativeByBase, MultiplicativeByMax)
BOOST_DEFINE_ENUM_CLASS(ChangeType, CurrentOnly, CurrentAndMax)
// The visual that goes with a change, and what a running one does when it is asked for again.
BOOST_DEFINE_ENUM_CLASS(EffectType, None, Heal, Buff, Stun)
enum class EffectRecallType { None, Restart, CreateNew };

BOOST_DEFINE_ENUM_CLASS(ConditionType, GreaterThan, LessThan, EqualTo, GreaterThanOrEqualTo,
                        LessThanOrEqualTo)
// When a condition is tested: at every hit, as soon as its counter moves, or at every hit of a boss match.
BOOST_DEFINE_ENUM_CLASS(ConditionApply, BeforeAttack, StraightWay, BossWave)

// A base value of a unit, or a bonus of a hero's star.
struct StatsAttribute {
    StatsType type = StatsType::HP;
    float value = 0;
};

// A change to one stat. It lives in its card or gear effect for the whole launch, so a listener may keep
// its address, which is also its identity.
struct StatsModifier {
    StatsType statsType = StatsType::HP;
    ModifierType modifierType = ModifierType::Additive;
    EffectType effectType = EffectType::None;
    ChangeType changeType = ChangeType::CurrentOnly;
    float value = 0;
    // Floats above the hero; see GetBuffText.
    std::string statsEffectText;
    // Set by the sender before each raise: the change is being taken back.
    bool isUnEquip = false;

    // statsEffectText with the amount filled in: in percent when the text starts with a blank.
    std::string GetBuffText(float amount) const;
};

// A change that is made only while, or each time that, another stat meets a condition.
struct ConditionStatsModifier : StatsModifier {
    static constexpr int kWithoutLimit = -1;

    ConditionApply conditionApply = ConditionApply::BeforeAttack;
    StatsType conditionStats = StatsType::HP;
    ConditionType conditionType = ConditionType::GreaterThan;
    ModifierType conditionModifierType = ModifierType::Additive;
    float conditionValue = 0;
    bool resetIfConditionIsMet = false;
    int applyCount = kWithoutLimit;

    bool ResetIfConditionIsMet() const {
        return resetIfConditionIsMet && conditionApply == ConditionApply::StraightWay;
    }
};

}  // namespace mm
