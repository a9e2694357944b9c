/*
 * Builds live bodies from BodyData. RegisterBodies loads each file and registers a template that
 * runs BuildBody, which picks a builder by kind. The builder adds its UnitGraphic to the root,
 * lets AddFigure make the figure, model, animator and cues, and then hangs on the blows or the
 * weapon. That order is needed: joints are looked up through `graphicRenderer`, which AddFigure
 * sets. Body and muzzle effects are gathered in `body.effects`, the list that
 * UnitGraphic::OnEnable switches off.
 */
#include "battle/bodies/BodyLayout.h"

#include "battle/bodies/BodyData.h"
#include "battle/bodies/RangeUnitGraphic.h"
#include "battle/bodies/UnitGraphicSkin.h"
#include "battle/weapons/Weapons.h"
#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "toolkit/audio/AudioCueComponents.h"

namespace mm {
namespace {

// With an empty table no skin component is added, and the effect keeps its own colours. Otherwise
// skin 0 is put on at once, so a table too short for it (one entry with `isRange`, say) throws
// here and not in battle.
template <class Skin, class Colors>
void AddSkin(SceneObject& object, const Colors& colors, bool isRange) {
    if (colors.empty()) return;
    auto& skin = object.Add<Skin>();
    skin.colors = colors;
    skin.isRange = isRange;
    skin.SetSkin(0);
}

// An inactive object that plays whenever it is activated.
SceneObject& AddEffect(SceneObject& parent, const EffectData& data) {
    SceneObject& object = parent.AddChild("Effect", false);
    object.SetLocalPosition(data.at).SetLocalRotation(Euler(data.rot)).SetLocalScale(data.scale);
    // Comes before the skins, because AddSkin calls SetSkin(0), which fetches the ParticleSystem
    // from this object.
    if (!data.effect.empty()) object.Add<ParticleSystem>(data.effect);
    AddSkin<UnitGraphicSkinParticleStartColor>(object, data.startColors, data.isRange);
    AddSkin<UnitGraphicSkinParticleColorLifetime>(object, data.lifetimeColors, data.isRange);
    if (!data.sound.empty()) {
        auto& sound = object.Add<AudioCueBehaviour>();
        sound.m_AudioCue = AudioCue(data.sound);
        sound.m_PlayOnEnable = true;
    }
    return object;
}

SceneObject& JointOrModel(const UnitGraphic& body, const std::string& joint) {
    return joint.empty() ? body.graphicRenderer->Node() : body.graphicRenderer->Joint(joint);
}

// The result is the scene object itself, not the Ref inside the vector, so it stays valid when a
// later effect makes the vector reallocate.
SceneObject& AddBodyEffect(UnitGraphic& body, const EffectData& data) {
    return *body.effects.emplace_back(AddEffect(JointOrModel(body, data.joint), data));
}

// What all kinds of body have.
template <class Behaviour>
Behaviour& AddFigure(UnitGraphic& body, const BodyData& data) {
    body.scale = data.scale;
    body.bossScale = data.bossScale;
    body.turn = data.turn;
    body.aimTurn = data.aimTurn;
    body.barHeight = data.barHeight;
    body.offsetHitProjectile = data.hitCenter;
    body.sizeOffsetProjectile = data.hitSpread;
    // Hangs beside the figure, not below it, so the health bar stays put when a lunge or a turn
    // moves the figure.
    body.guiPosition = body.Node().AddChild("Bar Anchor");

    // This size serves a body without a unit. SetController sets it anew, with `bossScale`
    // multiplied in for a boss.
    SceneObject& figure = body.Node().AddChild("Figure").SetLocalScale(data.scale);
    SceneObject& model = figure.AddChild("Model");
    body.graphicRenderer = AddModel(model, data.model);
    model.Add<UnitGraphicSkinnedMeshRenderer>();

    // Must sit on the figure's own object: UnitGraphic::Figure() returns the node of `behaviours`.
    auto& behaviour = figure.Add<Behaviour>();
    body.behaviours = behaviour;
    behaviour.graphic = body;
    behaviour.times = data.animation;
    behaviour.animator = model.Add<Animator>(data.clips);
    behaviour.animator->On("OnAttackCompleted").Subscribe(behaviour, &Behaviour::OnAttackCompleted);
    for (const auto& [event, cue] : data.cues) {
        SceneObject& effect = AddBodyEffect(body, cue);
        // The captured reference is to the scene object, not to the loop's variable, so it lasts
        // beyond this pass for as long as the object does.
        behaviour.animator->On(event).Subscribe(effect, [&effect] { Restart(effect); });
    }
    return behaviour;
}

// The assignment to `attackInfo` copies just the MeleeAttackInfo part of `data`; the effects
// become objects. Run it after AddFigure, since the joints come from the model.
void AddBlows(MeleeUnitGraphic& body, const MeleeData& data) {
    body.attackInfo = data;
    body.attackTrail = AddBodyEffect(body, data.attackTrail);
    body.attackHit = AddBodyEffect(body, data.attackHit);
}

UnitGraphic& BuildMelee(SceneObject& root, const BodyData& data) {
    auto& body = root.Add<MeleeUnitGraphic>();
    AddFigure<AnimationBehaviour>(body, data);
    AddBlows(body, data.melee);
    return body;
}

UnitGraphic& BuildCombo(SceneObject& root, const BodyData& data) {
    using Boss = ZombieBossAnimationBehaviour;
    auto& body = root.Add<ZombieBossUnitGraphic>();
    // The behaviour has to be of this type, because ZombieBossUnitGraphic::WaitTakeDamage casts
    // `behaviours` to it.
    auto& behaviour = AddFigure<Boss>(body, data);
    behaviour.animator->On("AttackTrigger").Subscribe(behaviour, &Boss::AttackTrigger);
    behaviour.animator->On("AttackCompletedTrigger").Subscribe(behaviour, &Boss::AttackCompletedTrigger);
    AddBlows(body, data.melee);
    body.attack2Trail = AddBodyEffect(body, data.melee.attack2Trail);
    body.groundBreak = AddBodyEffect(body, data.melee.groundBreak);
    return body;
}

ProjectileController& AddFlight(SceneObject& root, ProjectileKind kind, const UnitGraphic& body) {
    if (kind == ProjectileKind::Straight) return root.Add<ProjectileController>();
    if (kind == ProjectileKind::Arrow) return root.Add<ArrowController>();
    auto& axe = root.Add<AxeProjectileController>();
    // BuildRange gives this behaviour to bodies with WeaponKind::Axe alone, so an axe projectile
    // belongs with an axe weapon.
    axe.lumberjackAnimation = body.behaviours.As<LumberjackAnimationBehaviour>();
    return axe;
}

// The model, trail and flying effect go below "Flying", which starts inactive. The explosion hangs
// from the root instead, so it does not depend on whether "Flying" is switched on.
ProjectileController& BuildProjectile(SceneObject& root, const ProjectileData& data,
                                      const UnitGraphic& body) {
    ProjectileController& projectile = AddFlight(root, data.kind, body);
    SceneObject& flying = root.AddChild("Flying", false);
    projectile.flight = data;
    projectile.projectileTransform = flying;
    projectile.explosionEffect = AddEffect(root, data.explosion);

    if (!data.model.empty()) AddModel(flying.AddChild("Model").SetLocalScale(data.scale), data.model);
    // AddEffect returns an inactive object. This one is left active below the inactive `flying`,
    // so that switching on the parent is enough to show it.
    AddEffect(flying, data.effect).SetActive(true);
    if (data.trail) {
        auto& trail = flying.Add<TrailRenderer>();
        trail.seconds = data.trail->seconds;
        trail.width = data.trail->width;
        trail.colors = data.trail->colors;
        trail.additive = data.trail->additive;
    }
    return projectile;
}

// Sets `body.weapon`, which RangeUnitGraphic uses without a check, so a range body is not complete
// until this has run.
template <class Weapon>
Weapon& AddWeapon(RangeUnitGraphic& body, const WeaponData& data) {
    SceneObject& object = JointOrModel(body, data.joint).AddChild("Weapon").SetLocalPosition(data.at);
    auto& weapon = object.Add<Weapon>();
    body.weapon = weapon;
    body.ignoreKnockBackStun = data.ignoreKnockBackStun;
    weapon.particle = body.effects.emplace_back(AddEffect(object, data.muzzle));
    if (!data.sound.empty()) weapon.onAttackAudio = AudioCue(data.sound);
    if (!data.heldJoint.empty()) weapon.held = body.graphicRenderer->Joint(data.heldJoint);
    // The projectile's data is copied because `data` may be gone by the time of a shot. The body
    // is held by reference, so it must outlive each use of the prefab.
    weapon.projectilePrefab = [&body,
                               projectile = data.projectile](SceneObject& root) -> ProjectileController& {
        return BuildProjectile(root, projectile, body);
    };
    return weapon;
}

// Axe takes its own behaviour and attack module but the ordinary weapon graphic; ShotGun takes its
// own module and graphic but the ordinary behaviour. Plain sets no module, so AttackHandle() falls
// back to the default one.
UnitGraphic& BuildRange(SceneObject& root, const BodyData& data) {
    auto& body = root.Add<RangeUnitGraphic>();
    if (data.weapon.kind == WeaponKind::Axe) {
        AddFigure<LumberjackAnimationBehaviour>(body, data);
        auto& module = root.Add<AxeAttackModule>();
        module.critAdd = data.weapon.critAdd;
        body.attackModule = module;
    } else {
        AddFigure<AnimationBehaviour>(body, data);
    }

    if (data.weapon.kind == WeaponKind::ShotGun) {
        auto& module = root.Add<ShootGunAttackModule>();
        module.damageAdd = data.weapon.damageAdd;
        module.shotGunGraphic = AddWeapon<ShotGunGraphic>(body, data.weapon);
        body.attackModule = module;
    } else {
        AddWeapon<RangeWeaponGraphic>(body, data.weapon);
    }
    return body;
}

}  // namespace

void RegisterBodies(AssetStore& store) {
    for (const std::string& name : ListAssets("content/bodies", ".json")) {
        const BodyData data = BodyData::From(Json::LoadAsset("content/bodies/" + name + ".json"));
        // Captures a copy, since `data` ends with this pass of the loop. A file "knight.json"
        // becomes "unit/knight". An exception from loading leaves the loop, and the files after it
        // are not registered.
        store.RegisterTemplate("unit/" + name, [data](SceneObject& root) { BuildBody(root, data); });
    }
}

// Whatever is neither Melee nor Combo is built as Range, so a new BodyKind needs its own line
// here.
UnitGraphic& BuildBody(SceneObject& root, const BodyData& data) {
    if (data.kind == BodyKind::Melee) return BuildMelee(root, data);
    if (data.kind == BodyKind::Combo) return BuildCombo(root, data);
    return BuildRange(root, data);
}

}  // namespace mm
