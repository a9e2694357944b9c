#pragma once

#include "battle/bodies/UnitGraphic.h"

namespace mm {

// content/bodies/README.md explains these.
struct MeleeAttackInfo {
    int attackStep = 3;
    float attackRange = 1.1f;
    float attackRangeRandomValue = 0.1f;
    float strikeRange = 1.3f;
    float minMoveRangeRatio = 0.2f;
    float timeMove = 0.75f;
    Ease moveEase = Ease::InOutSine;
    float moveSpeed = 1;
    float weight = 1;
};

// Walks up to its target, a step each turn, and strikes.
class MeleeUnitGraphic : public UnitGraphic {
public:
    MeleeAttackInfo attackInfo;
    Ref<SceneObject> attackTrail;
    Ref<SceneObject> attackHit;

    void SetAttackRange(float distance, float standOff) override;
    Task<> MoveToTarget(Ref<UnitController> target) override;
    Task<bool> Attack(Ref<IContactHandle> handle, int activeCount, Ref<UnitController> target) override;
    // Throws.
    Task<bool> Attack(int activeCount, std::function<Task<bool>()> handler) override;
    // Back toward its slot, by that many steps. With a step to spare once it is there, it may be stunned.
    void KnockBack(int value, float stunRate, int stunCount) override;

    void AttackTrigger() override { ++dueBlows; }
    void OnAttackCompleted() override { isAttackCompleted = true; }

protected:
    // Deals the blows of an attack, each at its moment. True when the target has died.
    virtual Task<bool> WaitTakeDamage(Ref<IContactHandle> handle, int activeCount,
                                      Ref<UnitController> target);
    Task<> NextBlow();
    void ShowHit(const UnitController& target);

private:
    // The figure alone springs in to where its blow reaches; the body and its health bar stay.
    void Lunge(const UnitController& target);
    // Moves the unit a step on, and gives the place within it to which the body is to walk.
    vec3 StepToward(const UnitController& target);

    float moveRange = 0;
    int dueBlows = 0;
    bool isAttackCompleted = false;
};

// Deals its damage in two blows, or in three when it is critical. They cannot be blocked or dodged.
class ZombieBossUnitGraphic final : public MeleeUnitGraphic {
public:
    Ref<SceneObject> attack2Trail;
    Ref<SceneObject> groundBreak;

private:
    Task<bool> WaitTakeDamage(Ref<IContactHandle> handle, int activeCount,
                              Ref<UnitController> target) override;
    void ShowTrails(bool first, bool second);
};

}  // namespace mm
