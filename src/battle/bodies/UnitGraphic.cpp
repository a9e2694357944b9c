/*
 * Holds what the kinds of body share: size, facing, health bar, hit points and stuns.
 * SetController ties the body to its unit, and CanAttack and RollStun need that to have happened.
 * The resting turn is applied in OnEnable, so the controller should be set before the body is
 * enabled.
 */
#include "battle/bodies/UnitGraphic.h"

#include "battle/arena/RPGMap.h"
#include "battle/attacks/AttackModules.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphicSkin.h"
#include "battle/effects/RPGTextGUIManager.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Noise.h"

namespace mm {
namespace {

// 1 for a unit that faces +x.
float Heading(const IUnitControllerInfo& unit) {
    return unit.TeamIndex() == kHeroTeam ? 1 : -1;
}

}  // namespace

void UnitGraphic::SetController(Ref<IUnitControllerInfo> info, SceneObject& gui) {
    controllerInfo = info;
    const float size = info->GetHandle()->IsBoss() ? scale * bossScale : scale;
    Node().SetLocalRotation(LookRotation(kRight * Heading(*info)));
    Figure().SetLocalScale(size);
    // The figure gets the rest of the turn in OnEnable. With `turn` 25 and `aimTurn` 10 the model
    // keeps 10 and the figure takes 15; when the figure aims, the 10 remain.
    graphicRenderer->Node().SetLocalRotation(Euler(0, aimTurn * Heading(*info), 0));
    // The anchor is not below the figure and does not inherit its size, hence the factor: 1.7 at
    // size 1.5 gives 2.55.
    guiPosition->SetLocalPosition(kUp * barHeight * size);
    gui.SetParent(*guiPosition);
    gui.SetLocalPosition(vec3(0)).SetLocalScale(1);
}

void UnitGraphic::SetSkin(int value) {
    UnitGraphicSkin::Dress(Node(), value);
}

IAttackHandle& UnitGraphic::AttackHandle() const {
    if (attackModule) return *attackModule;
    return AttackModuleDefault::Default();
}

Ref<UnitController> UnitGraphic::CanAttack() const {
    return Shared<RPGMap>().CanAttack(*controllerInfo, attackRange);
}

vec3 UnitGraphic::GetTargetHitPoint(float minY) const {
    vec3 jitter = Shared<CosmeticNoise>().Within(sizeOffsetProjectile);
    jitter.y = std::max(minY, jitter.y);
    return Figure().TransformPoint(offsetHitProjectile + jitter);
}

void UnitGraphic::TakeDamage(float damage, bool isCritical) const {
    Shared<RPGTextGUIManager>().ShowDamage(guiPosition->Position(), damage, isCritical);
}

void UnitGraphic::GetBuffText(std::string_view text) const {
    Shared<RPGTextGUIManager>().GetBuffText(guiPosition->Position(), text);
}

// Effects are switched off even without a unit. Killing the tweens first keeps an unfinished lunge
// or turn from moving the figure away from its rest again.
void UnitGraphic::OnEnable() {
    for (const auto& effect : effects)
        effect->SetActive(false);
    if (!controllerInfo) return;
    tween::Kill(Figure());
    Figure().SetLocalPosition(vec3(0)).SetLocalRotation(
        Euler(0, (turn - aimTurn) * Heading(*controllerInfo), 0));
}

SceneObject& UnitGraphic::Figure() const {
    return behaviours->Node();
}

// Without the first test, a roll of exactly 0 would stun at a rate of 0.
void UnitGraphic::RollStun(float stunRate, int stunCount) {
    if (stunRate > 0 && Random::Value() <= stunRate) controllerInfo->SetStun(stunCount);
}

}  // namespace mm
