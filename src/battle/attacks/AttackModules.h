#pragma once

#include <array>
#include <optional>

#include "battle/units/UnitController.h"

namespace mm {

class ShotGunGraphic;

// What a unit does with its turn.
class IAttackHandle {
public:
    virtual Task<> Action(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit) = 0;

protected:
    ~IAttackHandle() = default;
};

// Attacks the nearest foe in range, or else walks toward it. After each kill, Fury gives further attacks.
class AttackModuleDefault final : public IAttackHandle {
public:
    static AttackModuleDefault& Default();

    Task<> Action(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit) override;
};

// A body's own way of attacking.
class AttackModuleBehaviour : public Component, public IAttackHandle {
public:
    Task<> Action(Ref<UnitGraphic> body, Ref<IUnitControllerInfo> unit) final;

protected:
    virtual Task<> HandleAttack() = 0;

    Ref<UnitGraphic> unitGraphic;
    Ref<IUnitControllerInfo> info;
};

// Each further turn in a row against one foe is likelier to be critical.
class AxeAttackModule final : public AttackModuleBehaviour {
public:
    float critAdd = 0.3f;

private:
    Task<> HandleAttack() override;

    std::optional<unsigned> runtimeTarget;
    float currentCritAdd = 0;
};

// Its damage depends on the distance. With Scatter_Shot it also fires at every foe that can strike back.
class ShootGunAttackModule final : public AttackModuleBehaviour {
public:
    // From near to far: a shot adds the base attack once, and this share of it on top.
    using DamageAdd = std::array<float, 5>;

    DamageAdd damageAdd{};
    Ref<ShotGunGraphic> shotGunGraphic;

private:
    Task<> HandleAttack() override;
    Units FindTargets() const;
    float CalculatorDamage(const UnitController& target) const;
};

}  // namespace mm
