#pragma once

#include "battle/units/UnitController.h"

namespace mm {

class AttackModuleBehaviour;
class BaseAnimationBehaviour;
class IAttackHandle;
class ModelRenderer;

// A unit's body: the figure that walks, attacks, flinches and dies for it. Without a unit it stands and
// idles, facing its object's forward direction.
class UnitGraphic : public Component {
public:
    // Reaches every target.
    static constexpr float AttackRangeValue = 1000;

    // Its object is the figure: the model hangs below it.
    Ref<BaseAnimationBehaviour> behaviours;
    Ref<ModelRenderer> graphicRenderer;
    // Without one, it attacks in the default way.
    Ref<AttackModuleBehaviour> attackModule;
    // Objects that play when activated. They are switched off whenever the body is enabled.
    std::vector<Ref<SceneObject>> effects;

    // The figure's size, and what a boss's is multiplied by.
    float scale = 1;
    float bossScale = 1;
    // Degrees by which a unit at rest is turned from its foes toward the camera, and how many of them the
    // model keeps while its figure aims.
    float turn = 25;
    float aimTurn = 0;
    // In the figure's space: the height of the health bar, and the middle and reach of where hits land.
    float barHeight = 1.7f;
    vec3 offsetHitProjectile{0};
    vec3 sizeOffsetProjectile{0};
    // Carries the health bar.
    Ref<SceneObject> guiPosition;

    // Faces the unit's foes from now on, and takes its health bar.
    void SetController(Ref<IUnitControllerInfo> info, SceneObject& gui);
    virtual void SetSkin(int value);
    // Fits it to a slot at that distance from its foe's. A body that walks up stops that much farther off.
    virtual void SetAttackRange(float distance, float standOff) = 0;

    IAttackHandle& AttackHandle() const;
    // The nearest foe, if that is in range.
    Ref<UnitController> CanAttack() const;
    // One step of the approach.
    virtual Task<> MoveToTarget(Ref<UnitController> target) = 0;
    // An attack of that many hits. True when the target has died.
    virtual Task<bool> Attack(Ref<IContactHandle> handle, int activeCount, Ref<UnitController> target) = 0;
    // Only plays the attack: the handler does the hitting.
    virtual Task<bool> Attack(int activeCount, std::function<Task<bool>()> handler) = 0;
    virtual void KnockBack(int value, float stunRate, int stunCount) = 0;

    // A point on the body, in the world, that lies no lower than `minY` above the middle.
    vec3 GetTargetHitPoint(float minY) const;
    // A number or words that rise from the health bar.
    void TakeDamage(float damage, bool isCritical) const;
    void GetBuffText(std::string_view text) const;

    // From the animation: a hit is due, the attack is over, the death is over.
    virtual void AttackTrigger() = 0;
    virtual void OnAttackCompleted() {}
    void OnDie() { controllerInfo->OnDie(); }

protected:
    void OnEnable() override;
    SceneObject& Figure() const;
    void RollStun(float stunRate, int stunCount);

    Ref<IUnitControllerInfo> controllerInfo;
    float attackRange = AttackRangeValue;
};

// Switches an object off and on, so that its effects play from their start.
inline void Restart(SceneObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace mm
