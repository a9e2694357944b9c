/*
 * Carries a unit through its life: SetBaseInfo binds it to a body and a bar, SetBaseStats fills
 * its stats, Action plays its turns, and contacts wound it. Damage takes two steps: TakeDamage or
 * KillInstant lowers HP, and AfterTakeDamage then revives the unit, redraws its bar or starts its
 * death. Binding must come first, since most of the work reaches through graphic and graphicUI.
 */
#include "battle/units/UnitController.h"

#include <ranges>

#include "battle/attacks/AttackModules.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/effects/RPGEffect.h"
#include "battle/effects/UnitGUI.h"
#include "engine/core/Shared.h"
#include "engine/render/ModelRenderer.h"

namespace mm {
namespace {

constexpr float kFlashSeconds = 0.3f;
// The flash is at its brightest from this share of its way up.
constexpr float kFlashFull = 0.6f;

struct RuntimeIds {
    unsigned next = 0;
};

bool GrowsWithStrength(StatsType type) {
    return type == StatsType::HP || type == StatsType::Attack || type == StatsType::Defense;
}

}  // namespace

void UnitController::SetBaseInfo(Ref<UnitInfo> info, UnitGraphic& body, UnitGUI& bar, int team, int slot) {
    runtimeId = Shared<RuntimeIds>().next++;
    // What the last binding left running is ended first, so that an old turn does not go on with
    // the new body.
    hitTween.Complete();
    turn.Cancel();
    stunTurn = 0;
    currentInfo = info;
    graphic = body;
    graphicUI = bar;
    teamIndex = team;
    teamPositionIndex = slot;

    Shared<RPGEffect>().ClearEffect(body);
    body.Node().SetParent(Node());
    body.SetController(*this, bar.Node());
    StandUp();
}

void UnitController::SetBaseStats(std::span<const StatsAttribute> attributes, float strength,
                                  bool isWaveBoss) {
    stats.Clear();
    currentIsWaveBoss = isWaveBoss;
    // With a strength of 1.5 an HP of 100 becomes 150, while a Revive of 0.5 stays 0.5.
    for (const auto& [type, value] : attributes | std::views::reverse)
        IncreaseOrInitializationBaseStats(type, GrowsWithStrength(type) ? value * strength : value);
    ShowHealth();
    ShowDefence();
}

Task<> UnitController::Action() {
    // A stunned unit spends its turn here: after SetStun(2) two calls are skipped, and the second
    // clears the effect.
    if (stunTurn > 0) {
        ShowEffectText(kStunText);
        if (--stunTurn == 0) Shared<RPGEffect>().ClearEffect(*graphic, EffectType::Stun);
        co_return;
    }
    turn = graphic->AttackHandle().Action(graphic, *this);
    co_await turn;
}

float UnitController::GetHealthPercent() const {
    const UnitStats* health = FindStats(StatsType::HP);
    // A share, not a number out of 100: 30 of 120 gives 0.25. Missing HP or a maximum of 0 gives 0
    // instead of a division by zero.
    return health && health->MaxValue() > 0 ? health->Value() / health->MaxValue() : 0;
}

UnitStats& UnitController::IncreaseOrInitializationBaseStats(StatsType type, float amount) {
    return stats.IncreaseOrInitializationBaseStats(type, amount);
}

void UnitController::TakeDamage(float damage, bool isCritical) {
    Stats(StatsType::HP).DecreaseCurrentValue(damage);
    graphic->TakeDamage(static_cast<float>(RoundToInt(damage)), isCritical);
    Flash();
}

float UnitController::KillInstant() {
    const float health = GetStatsValue(StatsType::HP);
    Stats(StatsType::HP).DecreaseCurrentValue(health);
    ShowEffectText(kKillText);
    return health;
}

void UnitController::AfterTakeDamage(bool isRevive) {
    // Reviving comes before the check, so a unit brought back counts as alive. hasFallen then lets
    // the death play once, however many hits land afterwards, until StandUp resets it.
    if (isRevive) Revive();
    if (IsAlive()) {
        graphic->behaviours->OnHitDamage();
        ShowHealth();
    } else if (!std::exchange(hasFallen, true)) {
        graphic->behaviours->OnDie();
        graphicUI->ReturnToPool();
        Shared<RPGEffect>().ClearEffect(*graphic, EffectType::Stun);
    }
}

void UnitController::SetKnockBack(int value, float stunRate, int stunCount) {
    graphic->KnockBack(value, stunRate, stunCount);
}

void UnitController::ShowEffectText(std::string_view text) {
    graphic->GetBuffText(text);
}

void UnitController::SetLocalPosition(vec3 position, bool resetGPosition) {
    SceneObject& body = graphic->Node();
    // The body hangs under this node and moves with it, so its world position is noted before the
    // move and put back after it, unless a reset is asked for.
    const vec3 bodyPosition = body.Position();
    Node().SetLocalPosition(position);
    if (resetGPosition)
        body.SetLocalPosition(vec3(0));
    else
        body.SetPosition(bodyPosition);
}

vec3 UnitController::ConvertLocalPointToGraphicPoint(vec3 point) const {
    return Node().InverseTransformPoint(Node().Parent()->TransformPoint(point));
}

void UnitController::SetStun(int turns) {
    if (turns <= 0) return;
    if (stunTurn == 0) ShowEffect(EffectType::Stun);
    // Stuns do not add up, the longer one stays: 2 turns left and a new stun of 1 make 2.
    stunTurn = std::max(stunTurn, turns);
}

void UnitController::OnDie() {
    turn.Cancel();
    graphic->Node().SetActive(false);
    Node().SetActive(false);
}

void UnitController::Revive() {
    // The share is read before its stat is removed, and the removal keeps it from being spent
    // twice. A share of 0.5 with a maximum of 200 heals by 100.
    const float share = GetStatsValue(StatsType::Revive);
    stats.Remove(StatsType::Revive);
    UnitStats& health = Stats(StatsType::HP);
    health.IncreaseCurrentValueMax(share * health.MaxValue());
    ShowHealth();
}

void UnitController::StandUp() {
    hasFallen = false;
    // A body forgets what it was doing when it is enabled.
    Restart(graphic->Node());
    graphicUI->Node().SetActive(true);
    Node().SetActive(true);
}

void UnitController::ShowHealth() {
    graphicUI->SetHealthValue(Stats(StatsType::HP));
}

void UnitController::ShowDefence() {
    graphicUI->SetDefenceValue(GetStatsValue(StatsType::Defense));
}

void UnitController::ShowEffect(EffectType type) {
    Shared<RPGEffect>().UpdateEffect(*graphic, type);
}

void UnitController::Count(StatsType counter, int amount) {
    // Counts only where the stat already exists, so a unit without such a counter does not gain
    // one.
    if (UnitStats* count = FindStats(counter)) count->IncreaseCurrentValue(static_cast<float>(amount));
}

void UnitController::Flash() {
    hitTween.Complete();
    ModelRenderer& renderer = *graphic->graphicRenderer;
    hitTween = tween::Progress(renderer, kFlashSeconds, [&renderer](float t) {
        // Rises and falls evenly around the middle: t = 0.15 gives 0.5, t from 0.3 to 0.7 gives 1,
        // and both ends give 0, so a finished flash leaves no trace.
        renderer.SetFloat("_Hit", Clamp01(2 * std::min(t, 1 - t) / kFlashFull));
    });
}

}  // namespace mm
