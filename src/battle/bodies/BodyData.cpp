/*
 * Reads a body's description from JSON and refuses one that could not be played. From first fills
 * the structs, then loads the art they name and checks values, joints, effects and clips against
 * it. Each check gets the JSON member along with the parsed value, so that a failure can point at
 * its place in the data. The clip checks mirror what the animation behaviours count on at run
 * time.
 */
#include "battle/bodies/BodyData.h"

#include <algorithm>

#include "battle/match/RPGGamePlayManager.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Json.h"
#include "engine/render/Model.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

// These lists are what reflection sees of each struct: a new field has to be added here as well.
// The second argument names the bases, which is how MeleeData also brings the fields of
// MeleeAttackInfo.
BOOST_DESCRIBE_STRUCT(EffectData, (),
                      (effect, sound, joint, at, rot, scale, startColors, lifetimeColors, isRange))
BOOST_DESCRIBE_STRUCT(AnimationTimes, (),
                      (hitDuration, dieDuration, attackTime, attackDuration, reAttackType, reAttackTime,
                       reAttackRevertPoint, toIdleFade, toRunFade, toAttackFade, toHitFade, toDieFade,
                       toPickAxeFade))
BOOST_DESCRIBE_STRUCT(MeleeAttackInfo, (),
                      (attackStep, attackRange, attackRangeRandomValue, strikeRange, minMoveRangeRatio,
                       timeMove, moveEase, moveSpeed, weight))
BOOST_DESCRIBE_STRUCT(MeleeData, (MeleeAttackInfo), (attackTrail, attackHit, attack2Trail, groundBreak))
BOOST_DESCRIBE_STRUCT(TrailData, (), (seconds, width, colors, additive))
BOOST_DESCRIBE_STRUCT(FlightInfo, (),
                      (timeMove, ease, hideEffectTime, minY, height, rotationSpeed, backLength, timeMoveBack,
                       easeBack))
BOOST_DESCRIBE_STRUCT(ProjectileData, (FlightInfo), (kind, model, scale, effect, trail, explosion))
BOOST_DESCRIBE_STRUCT(WeaponData, (),
                      (kind, joint, at, muzzle, sound, heldJoint, ignoreKnockBackStun, critAdd, damageAdd,
                       projectile))
BOOST_DESCRIBE_STRUCT(BodyData, (),
                      (kind, model, clips, scale, bossScale, turn, aimTurn, barHeight, hitCenter, hitSpread,
                       animation, melee, weapon, cues))

static void Read(const Json& json, CrossFadeParams& fade) {
    // A lone number is the duration, so 0.15 means 0.15, 0, 0. Otherwise the three values are
    // duration, offset and normalized, in that order.
    const vec3 values = json.IsNumber() ? vec3(json.As<float>(), 0, 0) : json.As<vec3>();
    fade = {values.x, values.y, values.z};
}

static void Read(const Json& json, EffectData& effect) {
    // A plain text is short for an effect with nothing else set; the other fields keep their
    // defaults.
    if (json.IsText())
        effect.effect = json.As<std::string>();
    else
        ReadMembers(json, effect, {});
}

namespace {

// Blames a member for art or a sound that cannot be loaded.
template <class Load>
decltype(auto) Loaded(const Json& member, Load load) {
    // The conversion to text lies inside the try too, so a member of the wrong type is reported in
    // the same way. The loader's result is handed on as it is, be it a reference or a value.
    try {
        return load(member.As<std::string>());
    } catch (const std::exception& error) {
        member.Fail(error.what());
    }
}

void CheckSound(const Json& name) {
    // Building the cue is the whole test, and the result is dropped. A missing or empty name means
    // no sound and passes.
    if (!name.Or<std::string>("").empty()) Loaded(name, [](const std::string& key) { return AudioCue(key); });
}

void CheckJoint(const Json& member, const Model& model) {
    // A missing or empty joint passes; another name must match one of the model's joints exactly.
    const auto name = member.Or<std::string>("");
    member.Require(name.empty() || std::ranges::count(model.Joints(), name, &Model::Joint::name) > 0,
                   "is no joint of the model");
}

void CheckEffect(const Json& json, const Model& model) {
    // The short form has no joint, sound or colours to check, so it ends at the next line, as does
    // an effect that is absent.
    if (json.IsText()) Loaded(json, Effect::Load);
    if (!json.IsObject()) return;
    const auto data = json.As<EffectData>();
    if (!data.effect.empty()) Loaded(json["effect"], Effect::Load);
    CheckSound(json["sound"]);
    CheckJoint(json["joint"], model);
    // A range effect needs two entries for each skin: 3 skins make 6. Entries beyond that are
    // accepted.
    const int entries = model.SkinCount() * (data.isRange ? 2 : 1);
    for (const char* table : {"startColors", "lifetimeColors"})
        if (json.Has(table))
            json[table].Require(!data.effect.empty() && std::ssize(json[table].Items()) >= entries,
                                "needs an effect, and an entry for each skin");
}

void CheckAnimation(const Json& json, const AnimationTimes& times) {
    // The body hears of its death when dieDuration has passed, so this must be strictly below the
    // battle's limit; an equal value is refused.
    json.Require(times.dieDuration < RPGGamePlayManager::kDeathTimeOut,
                 "dieDuration is longer than a battle waits");
    // Once attackDuration is over, the clip's OnAttackCompleted may end the attack, and a later
    // first hit would be lost. Equal times are allowed.
    json.Require(times.attackTime <= times.attackDuration, "attackTime must lie within attackDuration");
}

void CheckMelee(const Json& json, const MeleeData& melee, const Model& model) {
    json.Require(melee.attackStep >= 2, "attackStep must be 2 or more");
    json.Require(melee.weight > 0, "weight must be above 0");
    // The sign of the random part makes no difference: 0.5 and -0.5 both demand a range above 0.5.
    json.Require(melee.attackRange > std::abs(melee.attackRangeRandomValue),
                 "attackRange must exceed its random part");
    for (const char* effect : {"attackTrail", "attackHit", "attack2Trail", "groundBreak"})
        CheckEffect(json[effect], model);
}

void CheckWeapon(const Json& json, const WeaponData& weapon, const Model& model) {
    CheckJoint(json["joint"], model);
    CheckJoint(json["heldJoint"], model);
    CheckSound(json["sound"]);
    CheckEffect(json["muzzle"], model);

    const Json projectile = json["projectile"];
    // Compares two yes-or-no answers, so it refuses an axe weapon with another projectile as well
    // as an axe projectile with another weapon.
    projectile.Require((weapon.kind == WeaponKind::Axe) == (weapon.projectile.kind == ProjectileKind::Axe),
                       "is an Axe exactly when the weapon is one");
    if (!weapon.projectile.model.empty()) Loaded(projectile["model"], Model::Load);
    CheckEffect(projectile["effect"], model);
    CheckEffect(projectile["explosion"], model);
}

int CountEvents(const Clip& clip, std::string_view name, float from = 0,
                float to = std::numeric_limits<float>::max()) {
    // Both bounds are inclusive, and without them the whole clip is counted.
    return static_cast<int>(std::ranges::count_if(clip.events, [&](const Clip::Cue& cue) {
        return cue.name == name && from <= cue.time && cue.time <= to;
    }));
}

bool EndsAnAttack(const Clip& clip) {
    // Either event will do, as the combo's behaviour has a handler for both.
    // AttackCompletedTrigger ends the attack just when the blows are used up, which is why their
    // number is checked alongside.
    return CountEvents(clip, "OnAttackCompleted") + CountEvents(clip, "AttackCompletedTrigger") > 0;
}

void CheckCombo(const Json& json, const ClipSet& clips) {
    using Boss = ZombieBossAnimationBehaviour;
    // Found without a test for null: CheckClips must have required Attack before it calls this.
    const Clip& plain = *clips.Find("Attack");
    json.Require(CountEvents(plain, "AttackTrigger") == Boss::kBlows && EndsAnAttack(plain),
                 "Attack needs two AttackTrigger events and OnAttackCompleted");

    // The first transition with this trigger is the one examined.
    const auto branch = std::ranges::find(clips.transitions, Boss::kCriticalTrigger, &Transition::trigger);
    json.Require(branch != clips.transitions.end(), "need a transition with the trigger Critical");
    const Clip& critical = *clips.Find(branch->to);
    // Follows the path of a critical attack: the plain clip up to the branch, then the critical
    // clip from the offset at which it is entered. With plain blows at 0.3 and 0.7 and a branch at
    // 0.5, the first clip gives one, so the second must give two after its offset.
    const int blows = CountEvents(plain, "AttackTrigger", 0, branch->at) +
                      CountEvents(critical, "AttackTrigger", branch->offset);
    json.Require(blows == Boss::kCriticalBlows && EndsAnAttack(critical),
                 "the way through Critical needs three AttackTrigger events and OnAttackCompleted");
}

void CheckClips(const Json& json, const BodyData& body) {
    const ClipSet& clips = Loaded(json, ClipSet::Load);
    const auto require = [&](const std::string& name) { json.Require(clips.Find(name), "lack " + name); };
    // These are the names that BaseAnimationBehaviour fades to, so they must match its strings. A
    // clip renamed there has to be renamed here.
    for (const char* name : {"Idle", "Run", "Attack", "OnHit", "Die"})
        require(name);
    if (body.weapon.kind == WeaponKind::Axe) require("PickAxe");
    // Comes last because it relies on the Attack clip required above.
    if (body.kind == BodyKind::Combo) CheckCombo(json, clips);
}

}  // namespace

BodyData BodyData::From(const Json& json) {
    auto body = json.As<BodyData>();
    // Loaded ahead of the weapon, melee and cue checks, which need its joints and its number of
    // skins.
    const Model& model = Loaded(json["model"], Model::Load);
    json["scale"].Require(body.scale > 0 && body.bossScale > 0, "and bossScale must be above 0");
    CheckClips(json["clips"], body);
    CheckAnimation(json["animation"], body.animation);
    // Just the section that the kind uses is checked: a Range body's melee data goes unexamined,
    // as does the weapon of other kinds, apart from the clip an axe needs.
    if (body.kind == BodyKind::Range)
        CheckWeapon(json["weapon"], body.weapon, model);
    else
        CheckMelee(json["melee"], body.melee, model);
    // The cue is looked up again in the JSON, since CheckEffect tells the short form from the long
    // one there.
    for (const auto& [event, effect] : body.cues)
        CheckEffect(json["cues"][event], model);
    return body;
}

}  // namespace mm
