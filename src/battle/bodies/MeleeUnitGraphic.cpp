/*
 * Moves melee bodies and times their blows. SetAttackRange must come first, as it fixes the reach
 * and step length that walking and knock-back use. A step or knock-back sets the unit's position
 * at once and lets a tween bring the body along, while a lunge moves just the figure inside the
 * body. During an attack the animation and the coroutines meet in two members: AttackTrigger adds
 * to `dueBlows`, which NextBlow uses up, and OnAttackCompleted sets the flag on which Attack waits
 * before it returns.
 */
#include "battle/bodies/MeleeUnitGraphic.h"

#include "battle/arena/RPGMap.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/hits/UnitContact.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"

namespace mm {
namespace {

using State = BaseAnimationBehaviour::StateMachine;

// Of its range: how far from its target the last step puts a unit, and the nearest that any step may.
constexpr float kArrivalShare = 0.97f;
constexpr float kNearestShare = 0.5f;
// Of a knock-back's step: within this a unit counts as on its slot.
constexpr float kOnSlotShare = 0.2f;
constexpr float kKnockBackSeconds = 0.1f;
// Passed as `minY` to GetTargetHitPoint. It lies far below the usual jitter (0.15 by default), so
// the lower limit has no effect.
constexpr float kAnyHeight = -5;
// A lunge: the share of the wind-up after which it starts, how much of its slant it keeps, and its way back.
constexpr float kLungeDelayShare = 0.45f;
constexpr float kLungeSlant = 0.5f;
constexpr float kRetreatDelay = 0.1f;
constexpr float kRetreatSeconds = 0.22f;

struct Blow {
    float share;
    // How slowly the boss straightens up when this blow has killed. 0 for the last, which plays out.
    float recovery;
};
// The shares of a combo add up to 1, so splitting keeps the total: 40 damage falls as 20 and 20,
// or in a critical combo as 10, 10 and 20.
constexpr Blow kPlainCombo[ZombieBossAnimationBehaviour::kBlows]{{0.5f, 1.25f}, {0.5f, 0}};
constexpr Blow kCriticalCombo[ZombieBossAnimationBehaviour::kCriticalBlows]{
    {0.25f, 1.25f}, {0.25f, 0.8f}, {0.5f, 0}};

}  // namespace

// The approach takes attackStep - 1 equal steps, so `attackStep` must be above 1. With a distance
// of 5, a range of 1.1 and 3 steps, 5 - 0.97 * 1.1 = 3.933 is left to walk, about 1.97 a step. The
// unit then ends 1.067 from its target, just inside its range.
void MeleeUnitGraphic::SetAttackRange(float distance, float standOff) {
    const float spread = attackInfo.attackRangeRandomValue;
    attackRange = attackInfo.attackRange + Random::Range(-spread, spread) + standOff;
    // A slot within the reach leaves nothing to walk.
    moveRange = std::max(0.0f, distance - kArrivalShare * attackRange) /
                static_cast<float>(attackInfo.attackStep - 1);
}

Task<> MeleeUnitGraphic::MoveToTarget(Ref<UnitController> target) {
    const auto is = [this](State state) { return behaviours->CurrentState() == state; };
    // A step must not begin while another animation state is running. A unit that dies during the
    // wait does not walk at all.
    co_await Until([&] { return is(State::None) || is(State::Die); });
    if (is(State::Die)) co_return;

    behaviours->SetRunAnimation(true);
    behaviours->SetSpeed(attackInfo.moveSpeed);
    // StepToward runs before the tween starts, so the unit already holds its new position while
    // the body is still walking there.
    co_await tween::LocalMove(Node(), StepToward(*target), attackInfo.timeMove).SetEase(attackInfo.moveEase);
    behaviours->SetRunAnimation(false);
    behaviours->SetSpeed(1);
}

vec3 MeleeUnitGraphic::StepToward(const UnitController& target) {
    const vec3 from = controllerInfo->GetCPosition();
    // With a range of 1.1 and steps of 1.97, a target 1.5 away allows 1.5 - 0.55 = 0.95. Closer
    // than 0.55 the length turns negative, and the unit steps back.
    const vec3 way = target.GetCPosition() - from;
    // After a short knock-back, a whole step would lead through the target.
    const vec3 to =
        from + Normalized(way) * std::min(moveRange, glm::length(way) - kNearestShare * attackRange);
    controllerInfo->SetLocalPosition(to, false);

    // Where the target's body stands, which can differ from its unit's position. If the new
    // position is still out of range of it, the body goes to local zero.
    const vec3 goal = target.InvertPosition(target.Graphic().Node().Position());
    if (glm::distance(to, goal) >= attackRange) return vec3(0);

    const vec3 heading = Normalized(goal - to);
    const vec3 inRange = goal - heading * attackRange;
    // The body stops where its range begins, but walks at least a minimum. With a `moveRange` of 2
    // and a ratio of 0.2 that is 0.4: if the range begins 0.1 ahead, the body goes 0.3 further in.
    const float shortfall = attackInfo.minMoveRangeRatio * moveRange - glm::distance(inRange, from);
    return controllerInfo->ConvertLocalPointToGraphicPoint(inRange + heading * std::max(0.0f, shortfall));
}

Task<bool> MeleeUnitGraphic::Attack(Ref<IContactHandle> handle, int activeCount, Ref<UnitController> target) {
    // Both are reset before OnAttack starts the animation. A blow left over from an earlier attack
    // would otherwise land at once, and an old completion would end this attack early.
    isAttackCompleted = false;
    dueBlows = 0;
    behaviours->OnAttack(activeCount);
    Lunge(*target);
    const bool died = co_await WaitTakeDamage(handle, activeCount, target);
    // Not awaited: the figure slides back while the rest of the animation plays.
    tween::LocalMove(Figure(), vec3(0), kRetreatSeconds).SetDelay(kRetreatDelay).SetEase(Ease::InOutSine);
    co_await Until([this] { return isAttackCompleted; });
    co_return died;
}

// Does nothing when the target is already within reach, which grows with the figure: 1.3 at scale
// 1.5 is 1.95. Halving z brings the figure in more along x: from an offset of (3, 0, 8) the
// direction becomes (0.6, 0, 0.8).
void MeleeUnitGraphic::Lunge(const UnitController& target) {
    const vec3 goal = target.Graphic().Node().Position();
    const vec3 away = Node().Position() - goal;
    const float reach = attackInfo.strikeRange * Figure().LocalScale().x;
    if (glm::length(away) <= reach) return;

    const vec3 spot = goal + Normalized(away * vec3(1, 1, kLungeSlant)) * reach;
    // Delay and movement together fill the wind-up, so the figure arrives as it ends: 0.4 gives
    // 0.18 of waiting and 0.22 of moving.
    const float windUp = behaviours->times.attackTime;
    // A retreat from the last attack may still be running and would pull the figure the other way.
    tween::Kill(Figure());
    tween::LocalMove(Figure(), Node().InverseTransformPoint(spot), windUp * (1 - kLungeDelayShare))
        .SetDelay(windUp * kLungeDelayShare)
        .SetEase(Ease::InOutSine);
}

// Not a coroutine, so it throws at the call itself and not when the task is awaited.
Task<bool> MeleeUnitGraphic::Attack(int, std::function<Task<bool>()>) {
    throw std::logic_error("a melee body deals its blows itself");
}

// A weight of 2 halves the step. With steps of 2 and the slot 3 away, the first step leaves 1, the
// second reaches the slot, and a third finds the unit there and rolls for a stun. Bodies heavier
// than 1 are moved but not stunned.
void MeleeUnitGraphic::KnockBack(int value, float stunRate, int stunCount) {
    const vec3 slot = Shared<RPGMap>().GetPositionSlot(*controllerInfo);
    const float step = moveRange / attackInfo.weight;
    // Read before SetLocalPosition below; the local position is read afresh after it.
    const float formerX = Node().LocalPosition().x;

    vec3 position = controllerInfo->GetCPosition();
    for (int i = 0; i < value; ++i) {
        const float distance = glm::distance(position, slot);
        position = distance <= step ? slot : position + Normalized(slot - position) * step;
        if (distance >= kOnSlotShare * step) continue;
        if (attackInfo.weight <= 1) RollStun(stunRate, stunCount);
        break;
    }
    controllerInfo->SetLocalPosition(position, false);

    vec3 rest = Node().LocalPosition();
    if (controllerInfo->TeamIndex() == kEnemyTeam) rest.x = rest.x < 0 ? 0 : formerX;
    tween::LocalMove(Node(), rest, kKnockBackSeconds).SetEase(Ease::Linear);
}

// The trail shows from the wait for a blow until its contact. A kill drops the blows that remain
// and cuts the animation short.
Task<bool> MeleeUnitGraphic::WaitTakeDamage(Ref<IContactHandle> handle, int activeCount,
                                            Ref<UnitController> target) {
    for (int i = 0; i < activeCount; ++i) {
        attackTrail->SetActive(true);
        co_await NextBlow();
        const bool died = UnitContact::Contact(*handle, *target).defendingIsDeath;
        attackTrail->SetActive(false);
        ShowHit(*target);
        if (!died) continue;
        behaviours->ForceCompleted();
        co_return true;
    }
    co_return false;
}

// A count, not a flag, so two triggers that arrive before the coroutine resumes still give two
// blows.
Task<> MeleeUnitGraphic::NextBlow() {
    co_await Until([this] { return dueBlows > 0; });
    --dueBlows;
}

void MeleeUnitGraphic::ShowHit(const UnitController& target) {
    Restart(attackHit->SetPosition(target.Graphic().GetTargetHitPoint(kAnyHeight)));
}

// Ignores the number of hits asked for: the critical roll decides it. The attack is set up once in
// `whole` and then divided, so its blows share one roll.
Task<bool> ZombieBossUnitGraphic::WaitTakeDamage(Ref<IContactHandle> handle, int,
                                                 Ref<UnitController> target) {
    if (!target->IsAlive()) co_return true;
    ContactInfo whole;
    Attacking::SetUpAttack(whole, *handle);
    const auto combo = whole.isCritical ? std::span<const Blow>(kCriticalCombo) : kPlainCombo;
    const auto animation = behaviours.As<ZombieBossAnimationBehaviour>();
    animation->SetCurrentAttack(static_cast<int>(combo.size()));

    for (size_t i = 0; i < combo.size(); ++i) {
        const bool isThird = i == 2;
        // The first blow shows the first trail, the second blow the other, and the third both.
        ShowTrails(i != 1, i != 0);
        co_await NextBlow();
        ShowTrails(false, false);
        ContactInfo blow{.attackDamage = whole.attackDamage * combo[i].share, .isCritical = isThird};
        UnitContact::StartAttack(blow, *handle, *target);
        ShowHit(*target);
        if (isThird) Restart(*groundBreak);
        if (!blow.defendingIsDeath) continue;

        // After a kill by an earlier blow the animation is ended with that blow's recovery. The
        // last blow has 0 and is left to play out.
        if (combo[i].recovery > 0) {
            animation->SetDurationCompleted(combo[i].recovery);
            animation->ForceCompleted();
        }
        co_return true;
    }
    co_return false;
}

void ZombieBossUnitGraphic::ShowTrails(bool first, bool second) {
    attackTrail->SetActive(first);
    attack2Trail->SetActive(second);
}

}  // namespace mm
