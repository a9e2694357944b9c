#pragma once

#include "battle/bodies/UnitGraphic.h"

namespace mm {

class RangeWeaponGraphic;

// Stands on its slot, turns to its target and shoots.
class RangeUnitGraphic final : public UnitGraphic {
public:
    Ref<RangeWeaponGraphic> weapon;
    bool ignoreKnockBackStun = false;

    void SetSkin(int value) override;
    void SetAttackRange(float /*distance*/, float /*standOff*/) override { attackRange = AttackRangeValue; }
    // Throws.
    Task<> MoveToTarget(Ref<UnitController> target) override;
    Task<bool> Attack(Ref<IContactHandle> handle, int activeCount, Ref<UnitController> target) override;
    Task<bool> Attack(int activeCount, std::function<Task<bool>()> handler) override;
    // It stays where it is, but may be stunned.
    void KnockBack(int value, float stunRate, int stunCount) override;
    void AttackTrigger() override;
};

}  // namespace mm
