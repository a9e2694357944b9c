#pragma once

#include <memory>

#include "battle/units/UnitController.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class ICompletedAnimation;
class ProjectileController;

// Looses the shots of an attack as its bearer's animation calls for them. Shots start where its object is.
class WeaponGraphicController : public Component {
public:
    // Ends when the last shot has landed, or with true when the target is found dead. Cancelling it takes
    // back only that last shot: the others fly on.
    Task<bool> Attack(Ref<IContactHandle> handle, int active, Ref<UnitController> target,
                      Ref<ICompletedAnimation> animation);
    // From the animation: the next shot is due.
    void Fire() { ++dueShots; }

protected:
    // What the shots of one attack share. Some may outlast it.
    struct Volley {
        Ref<IContactHandle> handle;
        // Those that no shot has found dead yet.
        Units targets;
        Ref<ICompletedAnimation> animation;
        bool skipsTheDead = false;
    };

    Task<bool> Attack(Volley attack, int shots);
    virtual void ShowShot() = 0;
    virtual Task<> Launch(Ref<UnitController> target, Ref<IContactHandle> handle) = 0;

private:
    Task<> HandleAttack(std::shared_ptr<Volley> volley);

    int dueShots = 0;
};

// A weapon that sends projectiles. They are made as they are needed, beside the arena, and used again.
class RangeWeaponGraphic : public WeaponGraphicController {
public:
    Prefab<ProjectileController> projectilePrefab;
    Ref<SceneObject> particle;
    AudioCue onAttackAudio;
    // The projectile as its bearer holds it, hidden while one is out. Optional.
    Ref<SceneObject> held;
    // The skin of its projectiles.
    int skin = 0;

private:
    void OnDestroy() override;
    void ShowShot() override;
    Task<> Launch(Ref<UnitController> target, Ref<IContactHandle> handle) override;
    ProjectileController& FreeProjectile();
    void UpdateHeld();

    // One is active for as long as it is in use.
    std::vector<Ref<ProjectileController>> projectileControllers;
};

class ShotGunGraphic final : public RangeWeaponGraphic {
public:
    // Each shot sends a projectile at each target that still lives. True when none does.
    Task<bool> Attack(Ref<IContactHandle> handle, int active, Units targets,
                      Ref<ICompletedAnimation> animation);
};

}  // namespace mm
