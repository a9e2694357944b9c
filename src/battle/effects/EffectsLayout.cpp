#include "battle/effects/EffectsLayout.h"

#include "battle/effects/RPGEffect.h"
#include "battle/effects/RPGTextGUIManager.h"
#include "battle/effects/UnitGUI.h"
#include "battle/hits/UnitContact.h"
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
constexpr float kNumberRise = 23;
constexpr vec3 kStunOffset{0, -0.22f, 0};

RPGEffectElement& BuildStatus(SceneObject& root, const std::string& name, EffectRecallType recallType) {
    auto& element = root.Add<RPGEffectElement>();
    element.recallType = recallType;
    root.Add<ParticleSystem>("battle/" + name).stopped.Subscribe(element, &RPGEffectElement::Release);
    auto& sound = root.Add<AudioCueBehaviour>();
    sound.m_AudioCue = AudioCue(name);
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

void AddTexts(SceneObject& object) {
    auto& texts = Shared<RPGTextGUIManager>();
    texts.display = object.Add<FloatingTexts>();
    texts.damagePrefab = {
        {.fontSize = 72, .seconds = 0.8f, .travel = {45, 130}, .spread = {20, 25}, .tilt = 6},
        AudioCue("hit")};
    texts.damageCriticalPrefab = {{.color = theme::kGold,
                                   .fontSize = 108,
                                   .seconds = 1,
                                   .travel = {45, 150},
                                   .spread = {20, 20},
                                   .pop = 2.2f,
                                   .tilt = 12},
                                  AudioCue("critical")};
    texts.buffPrefab = {.fontSize = 54, .seconds = 1.3f, .travel = {0, 150}, .spread = {0, 0}, .pop = 1.4f};
    texts.textSounds = {{UnitContact::k_BlockText, AudioCue("block")},
                        {UnitContact::k_DodgeText, AudioCue("dodge")}};
}

UnitGUI& BuildBar(SceneObject& root, float width, Color color) {
    auto& bar = root.Add<UnitGUI>();
    WorldCanvas& canvas = AddWorldCanvas(root, "Canvas");
    canvas.sortingOrder = kBarOrder;
    canvas.Node().SetLocalPosition(kUp * kNumberRise * WorldCanvas::kUsualScale);

    const auto back = theme::Panel(canvas.Node(), "ui/bar_back").Size(width, kBarHeight).At(0, -kNumberRise);
    back->borderFollowsHeight = true;
    const auto addFill = [&](Color tint) {
        const auto fill = theme::Panel(back, "ui/bar_fill").Fill({4}).Tint(tint);
        fill->borderFollowsHeight = true;
        return fill;
    };
    bar.hitFill = addFill(theme::kCream);
    bar.currentFill = addFill(color);
    bar.healthAmount = theme::Text(canvas.Node(), "", {36}).Size(width - 24, 48);

    const auto badge = theme::Icon(back, "icons/defense", 56).Pin(at::Left, -10, 6);
    bar.defenceObject = badge;
    bar.defenceText = theme::Text(badge, "", {30}).Size(70, 44).At(0, 2);
    return bar;
}

}  // namespace

void AddBattleEffects(SceneObject& parent) {
    auto& effect = Shared<RPGEffect>();
    effect.templates = {
        {EffectType::Heal, BuildHeal}, {EffectType::Buff, BuildBuff}, {EffectType::Stun, BuildStun}};
    effect.ReleaseAllEffect();
    effect.SetContainer(parent.AddChild("Statuses"));
    AddTexts(parent.AddChild("Texts"));
}

UnitGUI& BuildHeroBar(SceneObject& root) {
    return BuildBar(root, 190, theme::kGo);
}

UnitGUI& BuildEnemyBar(SceneObject& root) {
    return BuildBar(root, 136, theme::kDanger);
}

}  // namespace mm
