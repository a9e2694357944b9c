/*
 * Resolves one hit between two units and reports it in a ContactInfo. Contact tries the outcomes
 * in a fixed order, and a hit that is neither blocked, dodged nor an instant kill goes through
 * SetUpAttack and then StartAttack. Both paths that hurt the defender settle its fate in
 * AfterTakeDamage before AfterAttackCompleted, which reads the result to credit the kill.
 * Condition modifiers are put on and taken off by Contact alone, so a direct call of StartAttack
 * works with the stats as they stand.
 */
#include "battle/hits/UnitContact.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace mm {
namespace {

using enum StatsType;

// Crit_Damage is added to this factor, so a bonus of 0.5 makes a critical hit deal 2.5 times the
// damage.
constexpr float kCriticalFactor = 2;

// The comparison includes equality, so without the first test a draw of exactly 0 would let a
// chance of 0 succeed.
bool Succeeds(float chance) {
    return chance > 0 && Random::Value() <= chance;
}

// Takes one from a stat that has one to give.
bool Spend(IContactHandle& unit, StatsType counter) {
    if (unit.GetStatsValue(counter) < 1) return false;
    unit.FindStats(counter)->DecreaseCurrentValue(1);
    return true;
}

// Lets a unit that has been hurt flinch, revive or die. True when it dies.
bool Settle(IContactHandle& unit) {
    // Both facts are read before AfterTakeDamage runs, because a revival there may change what
    // they are read from.
    const bool isDown = !unit.IsAlive();
    const bool revives = isDown && unit.GetStatsValue(Revive) > 0;
    unit.AfterTakeDamage(revives);
    return isDown && !revives;
}

// Healing is only for a defender still standing, so it can't undo a death before Settle has seen
// it.
void AfterTakeDamage(ContactInfo& info, IContactHandle& defender) {
    if (const float share = defender.GetStatsValue(Heal_By_Take_Damage); share > 0 && defender.IsAlive())
        defender.Heal(share * info.takeDamage);
    info.defendingIsDeath = Settle(defender);
}

void Reflect(ContactInfo& info, float damage, IContactHandle& attacker) {
    // A projectile may land after its shooter has died.
    if (!attacker.IsAlive()) return;
    // Reflected damage goes straight to TakeDamage, past the attacker's defence and its own
    // reflection, so two reflecting units can't bounce a hit for ever.
    attacker.TakeDamage(damage, false);
    info.attackingIsDeath = Settle(attacker);
}

void AfterAttackCompleted(const ContactInfo& info, IContactHandle& attacker) {
    if (info.defendingIsDeath) attacker.Killer(1);
    if (const float share = attacker.GetStatsValue(Life_Steal); share > 0 && attacker.IsAlive())
        attacker.Heal(share * info.takeDamage);
}

void InstantKillAttack(ContactInfo& info, IContactHandle& attacker, IContactHandle& defender) {
    info.takeDamage = defender.KillInstant();
    AfterTakeDamage(info, defender);
    AfterAttackCompleted(info, attacker);
}

}  // namespace

ContactInfo UnitContact::Contact(IContactHandle& attacker, IContactHandle& defender) {
    if (!defender.IsAlive()) return {.defendingIsDeath = true};
    attacker.ApplyConditionStatsModifier(defender.IsWaveBoss());
    defender.ApplyConditionStatsModifier(defender.IsWaveBoss());

    ContactInfo info;
    // A block is spent before the dodge is rolled, even on a hit that would have been dodged.
    if (Spend(defender, Block_Count)) {
        defender.ShowEffectText(k_BlockText);
    } else if (Succeeds(defender.GetStatsValue(Dodge))) {
        defender.ShowEffectText(k_DodgeText);
    } else if (!defender.IsBoss() && Succeeds(attacker.GetStatsValue(Instant_Kill))) {
        InstantKillAttack(info, attacker, defender);
    } else {
        // The attacker's one-hit bonuses are spent only here, so a block, a dodge or an instant
        // kill leaves them for later.
        Attacking::SetUpAttack(info, attacker);
        StartAttack(info, attacker, defender);
    }

    attacker.DenyConditionStatsModifier();
    defender.DenyConditionStatsModifier();
    return info;
}

void UnitContact::StartAttack(ContactInfo& info, IContactHandle& attacker, IContactHandle& defender) {
    if (defender.IsBoss()) info.attackDamage *= 1 + std::max(0.0f, defender.GetStatsValue(Boss_Damage));
    info.takeDamage = Defending::DamageReceived(info.attackDamage, defender);
    defender.TakeDamage(info.takeDamage, info.isCritical);
    if (const float share = defender.GetStatsValue(Reflects_Damage); share != 0)
        Reflect(info, share * info.takeDamage, attacker);
    AfterTakeDamage(info, defender);

    // A defender that has just revived counts as alive here and is pushed too.
    if (const float push = attacker.GetStatsValue(Knock_Back_Value); push > 0 && !info.defendingIsDeath)
        defender.SetKnockBack(ToInt(push), attacker.GetStatsValue(Stun_Rate),
                              ToInt(attacker.GetStatsValue(Stun_Count) + 1));
    AfterAttackCompleted(info, attacker);
}

void Attacking::SetUpAttack(ContactInfo& info, IContactHandle& attacker) {
    const float critRate = attacker.GetStatsValue(Crit_Rate) + (Spend(attacker, Crit_Count) ? 1.0f : 0.0f);
    float factor = 1;
    if (const float bonus = attacker.GetStatsValue(First_Attack_Damage); bonus > 0) {
        factor += bonus;
        attacker.FindStats(First_Attack_Damage)->ResetCurrentValue();
    }
    info.isCritical = Succeeds(critRate);
    // With Attack 100, a first attack bonus of 0.5 and Crit_Damage 0.5, a critical hit comes to
    // 100 * 1.5 * 2.5 = 375.
    info.attackDamage = factor * attacker.GetStatsValue(Attack);
    if (info.isCritical) info.attackDamage *= kCriticalFactor + attacker.GetStatsValue(Crit_Damage);
}

float Defending::DamageReceived(float damage, const IContactHandle& defender) {
    // Also keeps the division below from becoming 0 / 0 when there is no defence either.
    if (damage <= 0) return 0;
    const float defence =
        (1 - Clamp01(defender.GetStatsValue(Armor_Piercing))) * defender.GetStatsValue(Defense);
    // Damage 100 against an effective defence of 50 gives 100 / 150 * 100 = 66.7, and a reduction
    // of 0.25 leaves 50.
    return damage / (defence + damage) * damage * (1 - Clamp01(defender.GetStatsValue(Damage_Reduction)));
}

}  // namespace mm
