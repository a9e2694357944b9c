/*
 * Paces an attack: Fire makes a shot due, Attack looses it, and HandleAttack launches at the
 * targets and drops the dead once that shot's flights have ended. The shots share one Volley,
 * through which a later one sees whom the earlier ones killed. Projectiles are pooled, and being
 * active marks one as taken.
 */
#include "battle/weapons/Weapons.h"

#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/bodies/UnitGraphicSkin.h"
#include "battle/weapons/Projectiles.h"
#include "engine/core/ScopeGuard.h"

namespace mm {

Task<bool> WeaponGraphicController::Attack(Ref<IContactHandle> handle, int active, Ref<UnitController> target,
                                           Ref<ICompletedAnimation> animation) {
    return Attack({handle, {target}, animation}, active);
}

Task<bool> WeaponGraphicController::Attack(Volley attack, int shots) {
    const auto volley = std::make_shared<Volley>(std::move(attack));
    // A shot that lands late must not cut the bearer's next attack short.
    const ScopeGuard letGo([&] { volley->animation = nullptr; });

    // Calls to Fire left over from an earlier attack are forgotten here.
    for (dueShots = 0; shots > 0; --shots) {
        co_await Until([&] { return dueShots > 0 || volley->targets.empty(); });
        if (volley->targets.empty()) break;
        --dueShots;
        // Of three shots the first two fly on by themselves and the third is awaited.
        if (shots > 1)
            HandleAttack(volley).Detach();
        else
            co_await HandleAttack(volley);
    }
    co_return volley->targets.empty();
}

Task<> WeaponGraphicController::HandleAttack(std::shared_ptr<Volley> volley) {
    ShowShot();
    std::vector<Task<>> flights;
    for (const auto& target : volley->targets)
        if (target->IsAlive() || !volley->skipsTheDead) flights.push_back(Launch(target, volley->handle));
    co_await WhenAll(std::move(flights));

    std::erase_if(volley->targets, [](const auto& target) { return !target->IsAlive(); });
    if (volley->targets.empty() && volley->animation) volley->animation->ForceCompleted();
}

void RangeWeaponGraphic::OnDestroy() {
    // Projectiles hang under the scene root, so they do not go when the weapon's own object is
    // destroyed.
    for (const auto& projectile : projectileControllers)
        if (projectile) projectile->Node().Destroy();
}

void RangeWeaponGraphic::ShowShot() {
    Restart(*particle);
    onAttackAudio.PlayAudioCue();
}

Task<> RangeWeaponGraphic::Launch(Ref<UnitController> target, Ref<IContactHandle> handle) {
    const Ref projectile = FreeProjectile();
    // The guard also runs when the task is cancelled, so the projectile is not left marked as
    // taken and the held one can show again.
    const ScopeGuard putAway([&] {
        if (projectile) projectile->Node().SetActive(false);
        UpdateHeld();
    });
    UnitGraphicSkin::Dress(projectile->Node(), skin);
    // Activated before the first wait, so that the next Launch of the same volley does not pick it
    // too: three targets get three projectiles.
    projectile->Node().SetActive(true);
    UpdateHeld();
    co_await projectile->Shoot(target, handle);
}

ProjectileController& RangeWeaponGraphic::FreeProjectile() {
    for (const auto& projectile : projectileControllers)
        if (!projectile->Node().IsActive()) return *projectile;

    ProjectileController& projectile = projectilePrefab(Node().SceneRoot().AddChild("Projectile", false));
    projectile.origin = Node();
    projectileControllers.push_back(projectile);
    return projectile;
}

void RangeWeaponGraphic::UpdateHeld() {
    const auto isOut = [](const auto& projectile) { return projectile && projectile->Node().IsActive(); };
    if (held) held->SetActive(std::ranges::none_of(projectileControllers, isOut));
}

Task<bool> ShotGunGraphic::Attack(Ref<IContactHandle> handle, int active, Units targets,
                                  Ref<ICompletedAnimation> animation) {
    return WeaponGraphicController::Attack({handle, std::move(targets), animation, true}, active);
}

}  // namespace mm
