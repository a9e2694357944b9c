/*
 * Flies a shot from the weapon to its target and turns its arrival into a contact between attacker
 * and target. Shoot shows the projectile, waits for its flight and calls Hit; the arrow replaces
 * only the path, while the axe replaces the whole of Shoot. The task ends when there is nothing
 * more to show, so whoever awaits it can then switch the object off.
 */
#include "battle/weapons/Projectiles.h"

#include "battle/arena/RPGMap.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/hits/UnitContact.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

// An arrow points at where it will be after this share of its flight.
constexpr float kLookAhead = 0.01f;
// The axe spins nearly level, and passes this high over its target's feet.
constexpr float kAxeRoll = 73.66f;
constexpr float kAxeHeight = 0.325f;
constexpr float kAxeTouch = 0.01f;

}  // namespace

Task<> ProjectileController::Shoot(Ref<UnitController> target, Ref<IContactHandle> handle) {
    ShowProjectile();
    const int ricochets = ToInt(handle->GetStatsValue(StatsType::Ricochet));
    for (Units struck; target;) {
        const vec3 point = target->Graphic().GetTargetHitPoint(flight.minY);
        co_await GetMove(point).SetEase(flight.ease);
        Hit(point, *handle, *target);

        struck.push_back(target);
        // With a Ricochet of 2 the sizes 1 and 2 go on and 3 stops, so up to three units are
        // struck. A search that finds nobody ends the loop too.
        if (std::ssize(struck) > ricochets) break;
        // Closeness is measured from the weapon, not from the unit just struck.
        const vec3 shooter = target->InvertPosition(origin->Position());
        target = Shared<RPGMap>().GetClosestAlly(shooter, target->TeamIndex(), struck);
    }
    projectileTransform->SetActive(false);
    // Leaves the explosion time to be seen, since OnDisable hides it.
    co_await Seconds(flight.hideEffectTime);
}

Tween ProjectileController::GetMove(vec3 point) {
    projectileTransform->SetRotation(LookRotation(point - projectileTransform->Position()));
    return tween::Move(*projectileTransform, point, flight.timeMove);
}

void ProjectileController::ShowProjectile() {
    projectileTransform->SetPosition(origin->Position()).SetActive(true);
}

void ProjectileController::Hit(vec3 point, IContactHandle& attacker, UnitController& target) {
    Restart(explosionEffect->SetPosition(point));
    UnitContact::Contact(attacker, target);
}

void ProjectileController::OnDisable() {
    projectileTransform->SetActive(false);
    explosionEffect->SetActive(false);
}

Tween ArrowController::GetMove(vec3 point) {
    const auto arc = [start = projectileTransform->Position(), point, height = flight.height](float t) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so a height of 1.75 lifts the
        // arrow by 1.75 in the middle and by 1.3125 at a quarter of the way.
        return Lerp(start, point, t) + kUp * height * 4.0f * t * (1 - t);
    };
    const auto place = [&arrow = *projectileTransform, arc](float t) {
        arrow.SetPosition(arc(t)).SetRotation(LookRotation(arc(t + kLookAhead) - arc(t)));
    };
    place(0);
    return tween::Progress(*projectileTransform, flight.timeMove, place);
}

Task<> AxeProjectileController::Shoot(Ref<UnitController> target, Ref<IContactHandle> handle) {
    ShowProjectile();
    const SceneObject& body = target->Graphic().Node();
    const vec3 mark = body.Position() + kAxeHeight * body.Up();
    const vec3 beyond = mark - flight.backLength * body.Forward();

    SceneObject& axe = projectileTransform->SetRotation(Euler(0, 0, kAxeRoll));
    co_await FlyPast(mark, tween::Move(axe, beyond, flight.timeMove).SetEase(flight.ease), target, handle);
    // The weapon's position is read after the way out has ended, so the axe heads for where the
    // weapon is by then.
    co_await FlyPast(mark, tween::Move(axe, origin->Position(), flight.timeMoveBack).SetEase(flight.easeBack),
                     target, handle);
    lumberjackAnimation->PickAxe();
}

Task<> AxeProjectileController::FlyPast(vec3 mark, Tween way, Ref<UnitController> target,
                                        Ref<IContactHandle> handle) {
    SceneObject& axe = *projectileTransform;
    float lastDistance = glm::distance(mark, axe.Position());
    bool canTakeDamage = true;
    co_await way.OnUpdate([&] {
        // An axe that hangs in a pause has not passed anything.
        if (Time::Delta() == 0) return;
        axe.SetRotation(axe.Rotation() * AngleAxis(flight.rotationSpeed * Time::Delta(), kRight));
        const float distance = glm::distance(mark, axe.Position());
        // The exchange gives the previous distance and stores the new one: from 0.5 to 0.3 is
        // approaching, while from 0.3 to 0.4 means that the nearest point has been passed.
        const bool isApproaching = distance < std::exchange(lastDistance, distance) && distance > kAxeTouch;
        if (!isApproaching && std::exchange(canTakeDamage, false)) Hit(mark, *handle, *target);
    });
    // Covers a way that ended while the axe was still approaching. The flag keeps it to one hit
    // per way.
    if (canTakeDamage && target->IsAlive()) Hit(axe.Position(), *handle, *target);
}

}  // namespace mm
