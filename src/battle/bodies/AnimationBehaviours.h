#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

#include "engine/scene/Component.h"

namespace mm {

class Animator;
class UnitGraphic;

struct CrossFadeParams {
    float duration = 0;
    // Seconds into the new clip, and the share of the fade that is already over.
    float offset = 0;
    float normalized = 0;
};

// How an attack brings its further hits: from later in the clip, or by going back to before the first.
BOOST_DEFINE_ENUM_CLASS(ReAttackType, AttackForward, ReAnimation)

// In seconds. content/bodies/README.md explains them.
struct AnimationTimes {
    float hitDuration = 0.5f;
    float dieDuration = 0.8f;
    float attackTime = 0.3f;
    float attackDuration = 0.6f;
    ReAttackType reAttackType = ReAttackType::ReAnimation;
    float reAttackTime = 0.36f;
    float reAttackRevertPoint = 0.2f;
    CrossFadeParams toIdleFade{0.15f};
    CrossFadeParams toRunFade{0.1f};
    CrossFadeParams toAttackFade{0.05f};
    CrossFadeParams toHitFade{0.03f};
    CrossFadeParams toDieFade{0.05f};
    CrossFadeParams toPickAxeFade{0.05f};
};

// What a weapon needs of its bearer's animation.
class ICompletedAnimation {
public:
    // Nothing is left to hit.
    virtual void ForceCompleted() = 0;

protected:
    ~ICompletedAnimation() = default;
};

// Chooses a body's clip, and tells the body when an attack hits, when it ends and when a death is over.
// Its object is the figure, which turns within the body.
class BaseAnimationBehaviour : public Component, public ICompletedAnimation {
public:
    enum class StateMachine { None, Hit, Die, Attack, ReAttack, WaitEndAttack };

    Ref<UnitGraphic> graphic;
    Ref<Animator> animator;
    AnimationTimes times;

    StateMachine CurrentState() const { return currentState; }
    void SetSpeed(float speed);

    // It runs or idles whenever it has nothing else to do.
    void SetRunAnimation(bool isRun);
    // An attack gives the body that many AttackTriggers. One that is dying attacks no more.
    void OnAttack(int attackCount);
    // No flinch interrupts an attack; a death does.
    void OnHitDamage();
    void OnDie();

protected:
    void Enter(StateMachine state, std::string_view clip, const CrossFadeParams& fade);
    void CrossFade(std::string_view clip, const CrossFadeParams& fade);
    void Completed();
    bool IsAttacking() const { return currentState >= StateMachine::Attack; }

    virtual void OnAttackBegun() {}
    // Each frame of an attack.
    virtual void StepAttack() {}

    StateMachine currentState = StateMachine::None;
    float currentTime = 0;
    // The hits that are still to come.
    int currentAttackCount = 0;
    bool isRunning = false;

private:
    void OnEnable() override;
    void Update() override;
    void Rest();
};

// Its attacks hit by the clock.
class AnimationBehaviour : public BaseAnimationBehaviour {
public:
    // The clip still runs to its end.
    void ForceCompleted() override;
    // Clip event: ends an attack whose time is up, whatever hits it has left.
    void OnAttackCompleted();

private:
    void OnAttackBegun() override { reAttacking = false; }
    void StepAttack() override;
    void StepAttackForward();
    void StepReAnimation();
    void CountHit();
    void Rewind();

    // Half of a further hit is done: its trigger or its rewind, whichever comes first.
    bool reAttacking = false;
};

class LumberjackAnimationBehaviour final : public AnimationBehaviour {
public:
    // Catches the returning axe, if it is standing idle.
    void PickAxe();
};

// Its attacks hit by the events of its clips.
class ZombieBossAnimationBehaviour final : public BaseAnimationBehaviour {
public:
    static constexpr int kBlows = 2;
    static constexpr int kCriticalBlows = 3;
    static constexpr std::string_view kCriticalTrigger = "Critical";

    void SetCurrentAttack(int blows);
    // The length of its fades to idling and running, from now on.
    void SetDurationCompleted(float seconds);
    void ForceCompleted() override { OnAttackCompleted(); }

    // Clip events.
    void AttackTrigger();
    void AttackCompletedTrigger();
    void OnAttackCompleted();
};

}  // namespace mm
