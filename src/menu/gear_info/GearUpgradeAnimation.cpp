/*
 * Runs a cycle of states that brings a stat forward over a darkening shield, counts its percentage
 * up and puts it back. Update drives it with a single progress from 0 to 1, which Advance sets
 * back to 0 whenever a state ends, so the states share it in turn. OpenAnimationUpgrade starts the
 * cycle or cuts into a running one.
 */
#include "menu/gear_info/GearUpgradeAnimation.h"

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

constexpr float kShieldAlpha = 0.6f;
constexpr float kFrontScale = 1.8f;

}  // namespace

void GearUpgradeAnimation::SetValue(float value) {
    currentValue = targetValue = value;
    IntegerText::SetText(*valueAddText, value * 100, "+", " %");
}

void GearUpgradeAnimation::OpenAnimationUpgrade(float value) {
    using enum UpgradeAnimationState;
    targetValue = value;
    switch (upgradeAnimationState) {
        case None:
            upgradeAnimationState = In;
            statsShield->Node().SetActive(true);
            textEffect->SetLocalScale(1).SetActive(true);
            break;
        case In:
        case UpdateText:
            currentValue = Lerp(currentValue, value, std::exchange(currentProgress, 0.0f));
            break;
        case Out:
            upgradeAnimationState = In;
            // InSine at 1 - p equals 1 - OutSine at p, so the turn keeps the size on screen. At
            // 0.25 on the way out the amount is 1 - 0.383 = 0.617, and InSine(0.75) is 0.617 too.
            currentProgress = 1 - currentProgress;
            break;
    }
}

void GearUpgradeAnimation::Update() {
    using enum UpgradeAnimationState;
    switch (upgradeAnimationState) {
        case None: break;
        case In:
            Zoom(Evaluate(Ease::InSine, currentProgress));
            Advance(inSpeed, UpdateText);
            break;
        case UpdateText:
            Count();
            if (Advance(textSpeed, Out)) SetValue(targetValue);
            break;
        case Out:
            Zoom(1 - Evaluate(Ease::OutSine, currentProgress));
            if (Advance(outSpeed, None)) Finish();
            break;
    }
}

bool GearUpgradeAnimation::Advance(float speed, UpgradeAnimationState next) {
    // Tested before the step is added, so the frame at exactly 1 is drawn before the state
    // changes.
    const bool isOver = currentProgress >= 1;
    if (isOver) upgradeAnimationState = next;
    currentProgress = isOver ? 0 : Clamp01(currentProgress + Time::Delta() * speed);
    return isOver;
}

void GearUpgradeAnimation::Zoom(float amount) {
    statsShield->color.a = kShieldAlpha * amount;
    statsTransform->SetAnchoredPosition(Lerp(kRestPosition, kFrontPosition, amount));
    statsTransform->Node().SetLocalScale(Lerp(1.0f, kFrontScale, amount));
}

void GearUpgradeAnimation::Count() {
    // Without it, a value a rounding error short of 36 would count only to 35.
    constexpr float kSlack = 0.001f;
    const float value = Lerp(currentValue, targetValue, Clamp01(currentProgress / textOffsetSpeed));
    IntegerText::SetText(*valueAddText, ToInt(value * 100 + kSlack), "+", " %");
    // With a share of 0.5 the count ends at progress 0.5 and the shine shrinks from there on: at
    // 0.75 its scale is 1 - 0.25 / 0.5 = 0.5.
    textEffect->SetLocalScale(1 - Clamp01((currentProgress - (1 - textOffsetSpeed)) / textOffsetSpeed));
}

void GearUpgradeAnimation::Finish() {
    statsShield->Node().SetActive(false);
    textEffect->SetActive(false);
    // Raised last, when the state is already None, so a listener finds IsPlaying() false and can
    // start another upgrade.
    onCompleted.Raise();
}

}  // namespace mm
