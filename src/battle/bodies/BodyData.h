/*
 * Plain records for one body, with defaults for what its file may leave out. BodyLayout.cpp turns
 * them into scene objects and copies what it needs, so the live body does not refer back to them.
 * `kind` chooses what the builder reads: `melee` for Melee and Combo, `weapon` for Range.
 */
#pragma once

#include <map>
#include <optional>

#include "battle/attacks/AttackModules.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/MeleeUnitGraphic.h"
#include "battle/weapons/Projectiles.h"
#include "engine/particles/Effect.h"

namespace mm {

// A file of content/bodies. The README there explains every member.

class Json;

BOOST_DEFINE_ENUM_CLASS(BodyKind, Melee, Combo, Range)
BOOST_DEFINE_ENUM_CLASS(WeaponKind, Plain, Axe, ShotGun)
BOOST_DEFINE_ENUM_CLASS(ProjectileKind, Straight, Arrow, Axe)

// Particles, a sound, both or neither.
struct EffectData {
    std::string effect;
    std::string sound;
    // Empty means the model's own node. The builder looks at this just for effects hung on the
    // body; a muzzle, a flying effect or an explosion has a fixed parent.
    std::string joint;
    vec3 at{0};
    vec3 rot{0};
    vec3 scale{1};
    std::vector<Color> startColors;
    std::vector<Gradient> lifetimeColors;
    // Holds for both colour lists at once: with it, each non-empty list needs two entries per
    // skin.
    bool isRange = false;
};

struct MeleeData : MeleeAttackInfo {
    EffectData attackTrail;
    EffectData attackHit;
    EffectData attack2Trail;
    EffectData groundBreak;
};

struct TrailData {
    float seconds = 0.2f;
    float width = 0.15f;
    Gradient colors{kWhite, Color(1, 1, 1, 0)};
    float additive = 0;
};

struct ProjectileData : FlightInfo {
    ProjectileKind kind = ProjectileKind::Straight;
    std::string model;
    float scale = 1;
    EffectData effect;
    std::optional<TrailData> trail;
    EffectData explosion;
};

struct WeaponData {
    WeaponKind kind = WeaponKind::Plain;
    std::string joint;
    vec3 at{0};
    EffectData muzzle;
    std::string sound;
    std::string heldJoint;
    bool ignoreKnockBackStun = false;
    float critAdd = 0.3f;
    ShootGunAttackModule::DamageAdd damageAdd{};
    ProjectileData projectile;
};

struct BodyData {
    // Reads it, and checks it against its art. What would stop or hang a battle throws a ContentError.
    static BodyData From(const Json& json);

    BodyKind kind = BodyKind::Melee;
    std::string model;
    std::string clips;
    float scale = 1;
    float bossScale = 1;
    float turn = 25;
    float aimTurn = 0;
    float barHeight = 1.7f;
    vec3 hitCenter{0, 0.7f, 0};
    vec3 hitSpread{0.12f, 0.15f, 0.12f};
    AnimationTimes animation;
    MeleeData melee;
    WeaponData weapon;
    // Keyed by the animation event that plays the effect, so an event has at most one.
    std::map<std::string, EffectData> cues;
};

}  // namespace mm
