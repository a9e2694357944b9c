#pragma once

#include "battle/units/UnitController.h"

namespace mm {

class LumberjackAnimationBehaviour;

// content/bodies/README.md explains these.
struct FlightInfo {
    float timeMove = 0.15f;
    Ease ease = Ease::Linear;
    float hideEffectTime = 0.3f;
    float minY = -10;
    float height = 1.75f;
    float rotationSpeed = 1080;
    float backLength = 0.8f;
    float timeMoveBack = 0.35f;
    Ease easeBack = Ease::InQuad;
};

// Flies straight at its target and hits it, and with Ricochet goes on to others.
class ProjectileController : public Component {
public:
    FlightInfo flight;
    // The weapon.
    Ref<SceneObject> origin;
    // What flies, and what shows where it hits.
    Ref<SceneObject> projectileTransform;
    Ref<SceneObject> explosionEffect;

    virtual Task<> Shoot(Ref<UnitController> target, Ref<IContactHandle> handle);

protected:
    // From where it is.
    virtual Tween GetMove(vec3 point);
    void ShowProjectile();
    void Hit(vec3 point, IContactHandle& attacker, UnitController& target);

private:
    void OnDisable() override;
};

// Flies an arc.
class ArrowController final : public ProjectileController {
private:
    Tween GetMove(vec3 point) override;
};

// Spins past its target and back into the thrower's hand, and hits on both ways.
class AxeProjectileController final : public ProjectileController {
public:
    Ref<LumberjackAnimationBehaviour> lumberjackAnimation;

    Task<> Shoot(Ref<UnitController> target, Ref<IContactHandle> handle) override;

private:
    // Hits when it is nearest to `mark`, or else at the end of the way.
    Task<> FlyPast(vec3 mark, Tween way, Ref<UnitController> target, Ref<IContactHandle> handle);
};

}  // namespace mm
