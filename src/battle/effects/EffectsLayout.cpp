/*
 * Sets up what the battle shows over its units: status effects, floating texts and health bars.
 * AddBattleEffects gives the shared RPGEffect a builder for each status and a container to put
 * them in, and fills the shared text manager with its styles. The two bar functions build the same
 * bar in different widths and colours and return its UnitGUI for the caller to drive. Nothing here
 * runs per frame.
 */
#include "battle/effects/EffectsLayout.h"

#include "battle/effects/RPGEffect.h"
#include "battle/effects/RPGTextGUIManager.h"
#include "battle/effects/UnitGUI.h"
#include "battle/hits/UnitContact.h"
#include "battle/units/UnitController.h"
#include "engine/core/Shared.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldCanvas.h"
#include "toolkit/audio/AudioCueComponents.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

// Over the particles, under the floating texts.
constexpr int kBarOrder = 500;
// The number stands on the bar, so that it hides none of the fill.
constexpr float kBarHeight = 32;
// The canvas goes up by this much and the bar goes down by it again, so the bar stays centred on
// its root. The number's middle is then 23 above the bar's, or 7 above its top edge.
constexpr float kNumberRise = 23;
constexpr vec3 kStunOffset{0, -0.22f, 0};

// The name serves twice: "heal" plays the particles "battle/heal" and the sound "heal". The
// element is released when its particles stop, so a system that never stops would keep it in use.
RPGEffectElement& BuildStatus(SceneObject& root, const std::string& name, EffectRecallType recallType) {
    auto& element = root.Add<RPGEffectElement>();
    element.recallType = recallType;
    root.Add<ParticleSystem>("battle/" + name).stopped.Subscribe(element, &RPGEffectElement::Release);
    auto& sound = root.Add<AudioCueBehaviour>();
    sound.m_AudioCue = AudioCue(name);
    // The sound follows the object being switched on, so no caller has to play it.
    sound.m_PlayOnEnable = true;
    return element;
}

RPGEffectElement& BuildHeal(SceneObject& root) {
    return BuildStatus(root, "heal", EffectRecallType::Restart);
}

RPGEffectElement& BuildBuff(SceneObject& root) {
    return BuildStatus(root, "buff", EffectRecallType::CreateNew);
}

RPGEffectElement& BuildStun(SceneObject& root) {
    RPGEffectElement& element = BuildStatus(root, "stun", EffectRecallType::None);
    element.guiPosition = true;
    element.positionOffset = kStunOffset;
    return element;
}

// One style is changed step by step, and each entry takes the values set so far. Moving a line
// therefore changes the texts that come after it.
void AddTexts(SceneObject& object) {
    auto& texts = Shared<RPGTextGUIManager>();
    texts.display = object.Add<FloatingTexts>();

    // Numbers keep rising to their end, or those of a flurry would gather in one place.
    FloatingTextStyle number{.fontSize = 72,
                             .seconds = 0.7f,
                             .travel = {110, 170},
                             .spread = {10, 20},
                             .ease = Ease::OutSine,
                             .pop = 1.5f,
                             .tilt = 6};
    texts.damagePrefab = {number, AudioCue("hit")};
    // What isn't set again carries over from the normal number: the sideways travel, the spread
    // and the easing.
    number.color = theme::kGold;
    number.fontSize = 104;
    number.seconds = 0.85f;
    number.travel.y = 220;
    number.pop = 1.9f;
    number.tilt = 12;
    texts.damageCriticalPrefab = {number, AudioCue("critical")};

    FloatingTextStyle words{
        .fontSize = 54, .seconds = 1.3f, .travel = {0, 150}, .spread = {0, 0}, .pop = 1.4f};
    texts.buffPrefab = {words};

    // What becomes of a hit or a turn is said louder. Dark colours need a light rim to be read.
    words.fontSize = 70;
    words.seconds = 1;
    words.travel.y = 110;
    // Assigning the whole map drops earlier entries, so it must come before those added by key.
    // Dodge is also set before the white outline, which block, stun and kill get.
    texts.specialWords = {{UnitContact::k_DodgeText, {words, AudioCue("dodge")}}};
    words.outlineColor = kWhite;
    texts.specialWords[UnitContact::k_BlockText] = {words, AudioCue("block")};
    texts.specialWords[UnitController::kStunText] = {words};
    texts.specialWords[UnitController::kKillText] = {words};
}

UnitGUI& BuildBar(SceneObject& root, float width, Color color) {
    auto& bar = root.Add<UnitGUI>();
    WorldCanvas& canvas = AddWorldCanvas(root, "Canvas");
    canvas.sortingOrder = kBarOrder;
    // The rise is in canvas units, so it is scaled to world units here.
    canvas.Node().SetLocalPosition(kUp * kNumberRise * WorldCanvas::kUsualScale);

    const auto back = theme::Panel(canvas.Node(), "ui/bar_back").Size(width, kBarHeight).At(0, -kNumberRise);
    back->borderFollowsHeight = true;
    const auto addFill = [&](Color tint) {
        // The margin of 4 leaves a fill of 162 by 24 in a bar 170 wide.
        const auto fill = theme::Panel(back, "ui/bar_fill").Fill({4}).Tint(tint);
        fill->borderFollowsHeight = true;
        return fill;
    };
    // Added first, so it lies under the current fill and shows where that one is shorter.
    bar.hitFill = addFill(theme::kCream);
    bar.currentFill = addFill(color);
    bar.healthAmount = theme::Text(canvas.Node(), "", {36}).Size(width - 24, 48);

    // A number with decimals is wider than the shield, so it lies across its tip.
    const auto badge = theme::Icon(back, "icons/defense", 54).Pin(at::Left, -20, 17);
    // The number is a child of the badge, so hiding this object hides both.
    bar.defenceObject = badge;
    bar.defenceText = theme::Text(badge, "", {30}).Size(76, 44).At(0, -16);
    return bar;
}

}  // namespace

void AddBattleEffects(SceneObject& parent) {
    auto& effect = Shared<RPGEffect>();
    effect.templates = {
        {EffectType::Heal, BuildHeal}, {EffectType::Buff, BuildBuff}, {EffectType::Stun, BuildStun}};
    // The effect object is shared and may still hold elements under an earlier container, so they
    // are released before the new one is set.
    effect.ReleaseAllEffect();
    effect.SetContainer(parent.AddChild("Statuses"));
    AddTexts(parent.AddChild("Texts"));
}

UnitGUI& BuildHeroBar(SceneObject& root) {
    return BuildBar(root, 170, theme::kGo);
}

UnitGUI& BuildEnemyBar(SceneObject& root) {
    return BuildBar(root, 136, theme::kDanger);
}

}  // namespace mm
