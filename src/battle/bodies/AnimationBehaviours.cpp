/*
 * Drives a figure's clips with a small state machine and reports hits, the end of attacks and
 * deaths to its body. Entering a state restarts the clock that Update advances and compares with
 * the configured times. One subclass times its hits by that clock, the other by clip events; both
 * end an attack through Completed, which returns to running or idling.
 */
#include "battle/bodies/AnimationBehaviours.h"

#include "battle/bodies/UnitGraphic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace mm {

using enum BaseAnimationBehaviour::StateMachine;

void BaseAnimationBehaviour::SetSpeed(float speed) {
    animator->speed = speed;
}

void BaseAnimationBehaviour::SetRunAnimation(bool isRun) {
    // Kept even while another clip has the figure, because Rest reads it to choose between running
    // and idling.
    isRunning = isRun;
    if (currentState == None) CrossFade(isRun ? "Run" : "Idle", isRun ? times.toRunFade : times.toIdleFade);
}

void BaseAnimationBehaviour::OnAttack(int attackCount) {
    if (currentState == Die) return;
    currentAttackCount = attackCount;
    OnAttackBegun();
    Enter(Attack, "Attack", times.toAttackFade);
}

void BaseAnimationBehaviour::OnHitDamage() {
    // A new hit during a flinch starts it over.
    if (currentState == None || currentState == Hit) Enter(Hit, "OnHit", times.toHitFade);
}

void BaseAnimationBehaviour::OnDie() {
    // Once the state is Die, neither subclass reports the end of an attack any more, so it must be
    // done here first.
    if (IsAttacking()) graphic->OnAttackCompleted();
    Enter(Die, "Die", times.toDieFade);
}

void BaseAnimationBehaviour::Enter(StateMachine state, std::string_view clip, const CrossFadeParams& fade) {
    currentState = state;
    currentTime = 0;
    CrossFade(clip, fade);
}

void BaseAnimationBehaviour::CrossFade(std::string_view clip, const CrossFadeParams& fade) {
    animator->CrossFade(clip, fade.duration, fade.offset, fade.normalized);
}

void BaseAnimationBehaviour::Completed() {
    graphic->OnAttackCompleted();
    Rest();
}

void BaseAnimationBehaviour::OnEnable() {
    currentState = None;
    isRunning = false;
    SetSpeed(1);
}

void BaseAnimationBehaviour::Update() {
    currentTime += Time::Delta();
    if (IsAttacking()) {
        StepAttack();
    } else if (currentState == Hit && currentTime >= times.hitDuration) {
        Rest();
    } else if (currentState == Die && currentTime >= times.dieDuration) {
        // Left before the body is told, so that the death is reported once and a state set by the
        // body's handler stands.
        currentState = None;
        graphic->OnDie();
    }
}

void BaseAnimationBehaviour::Rest() {
    currentState = None;
    SetRunAnimation(isRunning);
}

void AnimationBehaviour::ForceCompleted() {
    // A first hit that is still due comes anyway; CountHit then finds nothing left and waits for
    // the end.
    currentAttackCount = 0;
    if (currentState == ReAttack) currentState = WaitEndAttack;
}

void AnimationBehaviour::OnAttackCompleted() {
    // The clock is checked because the clip event may come early. StepAttack also calls this each
    // frame after the last hit, so an attack ends without the event too.
    if (IsAttacking() && currentTime >= times.attackDuration) Completed();
}

void AnimationBehaviour::StepAttack() {
    if (currentState == Attack) {
        if (currentTime < times.attackTime) return;
        graphic->AttackTrigger();
        CountHit();
    } else if (currentState == WaitEndAttack) {
        OnAttackCompleted();
    } else if (times.reAttackType == ReAttackType::AttackForward) {
        StepAttackForward();
    } else {
        StepReAnimation();
    }
}

void AnimationBehaviour::StepAttackForward() {
    // By default the second hit falls at 0.36, and the next frame goes back to 0.2 and counts it.
    // A third follows 0.16 seconds later.
    if (std::exchange(reAttacking, false)) {
        Rewind();
        CountHit();
    } else if (currentTime >= times.reAttackTime) {
        graphic->AttackTrigger();
        reAttacking = true;
    }
}

void AnimationBehaviour::StepReAnimation() {
    // Alternates between two waits: until 0.36 to go back to 0.2, then until 0.3 to hit, with the
    // default times.
    if (currentTime < (reAttacking ? times.attackTime : times.reAttackTime)) return;
    reAttacking = !reAttacking;
    if (reAttacking) return Rewind();
    graphic->AttackTrigger();
    CountHit();
}

void AnimationBehaviour::CountHit() {
    // An attack of 3 goes 2, 1, 0, and at 0 just waits for its end.
    currentState = --currentAttackCount > 0 ? ReAttack : WaitEndAttack;
}

void AnimationBehaviour::Rewind() {
    // Clock and clip jump to the same point, or the hits would drift from the picture.
    currentTime = times.reAttackRevertPoint;
    animator->Play("Attack", currentTime);
}

void LumberjackAnimationBehaviour::PickAxe() {
    // The state stays None, so the next change between running and idling replaces the clip at
    // once.
    if (currentState == None && !isRunning) CrossFade("PickAxe", times.toPickAxeFade);
}

void ZombieBossAnimationBehaviour::SetCurrentAttack(int blows) {
    currentAttackCount = blows;
    // Other counts clear the trigger, lest one left from an earlier attack lead this one into the
    // critical clip.
    if (blows == kCriticalBlows)
        animator->SetTrigger(kCriticalTrigger);
    else
        animator->ResetTrigger(kCriticalTrigger);
}

void ZombieBossAnimationBehaviour::SetDurationCompleted(float seconds) {
    times.toIdleFade.duration = times.toRunFade.duration = seconds;
}

void ZombieBossAnimationBehaviour::AttackTrigger() {
    graphic->AttackTrigger();
    --currentAttackCount;
}

void ZombieBossAnimationBehaviour::AttackCompletedTrigger() {
    // While blows are still due, this event does not end the attack.
    if (currentAttackCount <= 0) OnAttackCompleted();
}

void ZombieBossAnimationBehaviour::OnAttackCompleted() {
    // A clip event can still arrive during death, when OnDie has already reported the attack's
    // end.
    if (currentState != Die) Completed();
}

}  // namespace mm
