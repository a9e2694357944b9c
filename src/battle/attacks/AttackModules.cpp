/*
 * Plays a unit's turn as coroutines: a module picks its target, may raise a stat for the turn, and
 * then awaits the body's attack. The default, the axe and the gun share one loop for the attacks
 * that Fury grants. A raised stat is held by a guard in the coroutine's frame, so it lasts until
 * the awaited attack is over.
 */
#include "battle/attacks/AttackModules.h"

#include "battle/arena/RPGMap.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/match/TeamManager.h"
#include "battle/weapons/Weapons.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"

namespace mm {
namespace {

int ProjectileCount(const IContactHandle& attacker) {
    // The stat counts the projectiles beyond the first, and a fraction gives nothing: 0 makes 1,
    // 1.8 makes 2.
    return ToInt(std::trunc(attacker.GetStatsValue(StatsType::Projectile)) + 1);
}

// Raises a stat until the result goes, also in a turn that is cancelled.
auto TemporaryBonus(Ref<IContactHandle> unit, StatsType type, float bonus) {
    unit->IncreaseOrInitializationBaseStats(type, 0).IncreaseCurrentValue(bonus);
    return ScopeGuard([=] {
        // The stat is looked up again because the unit or the stat may be gone by the time the
        // guard runs.
        if (UnitStats* raised = unit ? unit->FindStats(type) : nullptr) raised->DecreaseCurrentValue(bonus);
    });
}

// One attack, and after each kill up to Fury more at the next foe in range.
Task<> AttackWithFury(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit, Ref<UnitController> target) {
    const Ref<IContactHandle> attacker = unit->GetHandle();
    const int projectiles = ProjectileCount(*attacker);
    // With a Fury of 2, a kill sets the counter to 2, an attack without a kill lowers it to 1, and
    // another kill sets it back to 2. With none, a kill ends the loop, as does having no further
    // foe in range.
    for (int attacksLeft = 1; attacksLeft > 0 && target && attacker->IsAlive();) {
        unit->OnAttack();
        if (co_await body->Attack(attacker, projectiles, target)) {
            attacksLeft = ToInt(attacker->GetStatsValue(StatsType::Fury));
            target = body->CanAttack();
        } else {
            --attacksLeft;
        }
    }
}

Ref<UnitController> NearestFoe(const IUnitControllerInfo& unit) {
    return Shared<RPGMap>().GetClosestAlly(unit.GetCPosition(), unit.OpposingTeam(), {});
}

}  // namespace

AttackModuleDefault& AttackModuleDefault::Default() {
    return Shared<AttackModuleDefault>();
}

Task<> AttackModuleDefault::Action(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit) {
    if (const Ref<UnitController> target = body->CanAttack())
        co_await AttackWithFury(body, unit, target);
    else if (const Ref<UnitController> nearest = NearestFoe(*unit))
        co_await body->MoveToTarget(nearest);
}

Task<> AttackModuleBehaviour::Action(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit) {
    // HandleAttack takes no arguments and finds the turn's body and unit in these members, so they
    // must be set before it starts.
    unitGraphic = body;
    info = unit;
    co_await HandleAttack();
}

Task<> AxeAttackModule::HandleAttack() {
    const Ref<UnitController> target = unitGraphic->CanAttack();
    if (!target) co_return;
    // With the default step, turns against the same foe add 0, 0.3, 0.6 and so on, and another foe
    // starts again at 0. A turn without a target has already returned, so it keeps the row.
    currentCritAdd = runtimeTarget == target->RuntimeId() ? currentCritAdd + critAdd : 0;
    runtimeTarget = target->RuntimeId();

    // Must stay a named variable: a temporary guard would take the bonus back before the attack
    // begins.
    const auto bonus = TemporaryBonus(info->GetHandle(), StatsType::Crit_Rate, currentCritAdd);
    co_await AttackWithFury(unitGraphic, info, target);
}

Task<> ShootGunAttackModule::HandleAttack() {
    const Units targets = FindTargets();
    if (targets.empty()) co_return;
    const Ref<IContactHandle> attacker = info->GetHandle();
    const float baseAttack = attacker->IncreaseOrInitializationBaseStats(StatsType::Attack, 0).BaseValue();
    // The front target's distance sets the bonus for the whole turn, even when others are hit too.
    // A base of 10 and a share of 0.5 add 15.
    const auto bonus =
        TemporaryBonus(attacker, StatsType::Attack, baseAttack * (CalculatorDamage(*targets.front()) + 1));

    // A lone target gets the Fury loop; several get a single volley, without further attacks.
    if (targets.size() == 1) {
        co_await AttackWithFury(unitGraphic, info, targets.front());
        co_return;
    }
    const int shots = ProjectileCount(*attacker);
    info->OnAttack();
    co_await unitGraphic->Attack(
        shots, [&] { return shotGunGraphic->Attack(attacker, shots, targets, unitGraphic->behaviours); });
}

Units ShootGunAttackModule::FindTargets() const {
    const bool scatters = info->GetHandle()->GetStatsValue(StatsType::Scatter_Shot) > 0;
    // Scattering looks for the nearest foe at whatever range. It goes in first, as the damage is
    // worked out from the front of the list.
    const Ref<UnitController> nearest = scatters ? NearestFoe(*info) : unitGraphic->CanAttack();
    if (!nearest) return {};
    Units targets{nearest};
    if (scatters) Shared<RPGMap>().TeamPosition().GetControllerCanAttack(info->OpposingTeam(), targets);
    return targets;
}

float ShootGunAttackModule::CalculatorDamage(const UnitController& target) const {
    const int buckets = static_cast<int>(damageAdd.size());
    // The first slots lie about 3 units apart, so each of the five steps is 0.6 long. A distance
    // of 1.2 takes index 2, and one of 3 or more is clamped to index 4.
    const float passiveLength = Shared<RPGMap>().MapSize() / static_cast<float>(buckets);
    const float distance = glm::distance(unitGraphic->Node().Position(), target.Graphic().Node().Position());
    return damageAdd[static_cast<size_t>(std::clamp(RoundToInt(distance / passiveLength), 0, buckets - 1))];
}

}  // namespace mm
