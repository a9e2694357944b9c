/*
 * Lets a standing body turn, shoot and turn back. Attack starts the animation and awaits the
 * weapon, while the animation's AttackTrigger makes that weapon fire, so `weapon` must be set
 * before a skin or an attack.
 */
#include "battle/bodies/RangeUnitGraphic.h"

#include "battle/bodies/AnimationBehaviours.h"
#include "battle/weapons/Weapons.h"

namespace mm {
namespace {

// This is 240 degrees a second: a turn of 60 takes 0.25 seconds, and one of 12 degrees or less is
// skipped.
constexpr float kTurnDegreesPerSecond = 30 / 0.125f;
// A shorter turn is not made.
constexpr float kLeastTurnSeconds = 0.05f;

}  // namespace

void RangeUnitGraphic::SetSkin(int value) {
    UnitGraphic::SetSkin(value);
    weapon->skin = value;
}

Task<> RangeUnitGraphic::MoveToTarget(Ref<UnitController>) {
    throw std::logic_error("Range UnitGraphic cannot move.");
}

Task<bool> RangeUnitGraphic::Attack(Ref<IContactHandle> handle, int activeCount, Ref<UnitController> target) {
    const quat rest = Figure().Rotation();
    const quat aim = LookRotation(target->Graphic().Node().Position() - Node().Position(), Node().Up());
    const float turnSeconds = AngleBetween(rest, aim) / kTurnDegreesPerSecond;
    const bool turns = turnSeconds > kLeastTurnSeconds;

    if (turns) co_await tween::Rotate(Figure(), aim, turnSeconds);
    behaviours->OnAttack(activeCount);
    const bool killed = co_await weapon->Attack(handle, activeCount, target, behaviours);
    if (turns) co_await tween::Rotate(Figure(), rest, turnSeconds);
    co_return killed;
}

// Starts the animation at the call, then hands the handler's own task to the caller to await.
Task<bool> RangeUnitGraphic::Attack(int activeCount, std::function<Task<bool>()> handler) {
    behaviours->OnAttack(activeCount);
    return handler();
}

void RangeUnitGraphic::KnockBack(int, float stunRate, int stunCount) {
    if (!ignoreKnockBackStun) RollStun(stunRate, stunCount);
}

void RangeUnitGraphic::AttackTrigger() {
    weapon->Fire();
}

}  // namespace mm
