/*
 * Runs one tutorial step at a time: a mask with a hole closes in on a target, then a hand shows
 * where to tap. OnActiveWithData resets the view, sets the narrator and picks the round or
 * rectangular mask, which OpenMask animates. A click finishes the animation, may close the view
 * and calls the step's own handler. Mask and hand both take their anchor from GetPosFocus, so they
 * stay together when the layout moves.
 */
#include "widgets/tutorial/GameTutorialManager.h"

#include "engine/device/Devices.h"
#include "model/Elements.h"

namespace mm {
namespace {

// The hole starts this many times its final size.
constexpr float kOpenScale = 20;
// A hole so wide that nothing is dark yet.
constexpr vec2 kWaitingSize{5000};

}  // namespace

// Runs on real time, so it also plays while the game's time is stopped.
Tween RectInOutSizeDeltaAnimation::PlayIn() {
    return tween::SizeDelta(Rect(), targetValueIn, durationIn)
        .SetEase(easeIn)
        .SetRealTime()
        .OnComplete([this] { onCompleteIn.Raise(); });
}

void GameTutorialManager::OnActiveWithData(const std::any& payload) {
    activeData = Convert<GameTutorialElement>(payload);
    circleMask->Node().SetActive(false);
    rectangleMask->Node().SetActive(false);
    handRect->Node().SetActive(false);
    // Clears both overrides, so that no sprite from an earlier step stays on either mask.
    circleImage->overrideSprite = rectangleImage->overrideSprite = {};

    if (activeData.textContent.empty())
        narrator->CloseNarrator();
    else
        narrator->OpenNarrator(activeData.textContent, activeData.delayTime);

    const bool isCircle = activeData.typeFocus == TutorialActiveData::TypeFocus::Circle;
    currentMask = isCircle ? circleMask : rectangleMask;
    (isCircle ? circleImage : rectangleImage)->overrideSprite = activeData.sprite;
    OpenMask();
}

void GameTutorialManager::OpenMask() {
    // Runs when the delay is over, not when the step opens, so it reads the target's position
    // then. The hole starts at 20 times its final size: a focus 200 wide closes in from 4000.
    const auto startOnTarget = [this] {
        PlaceMask();
        currentMask->Rect().SetSizeDelta(activeData.focusSize * kOpenScale);
        focusCue.PlayAudioCue();
    };
    currentMask->Node().SetActive(true);
    currentMask->targetValueIn = activeData.focusSize;
    currentMask->Rect().SetAnchor(at::Center).SetAnchoredPosition({0, 0}).SetSizeDelta(kWaitingSize);
    // During the delay the target may still be sliding into place.
    maskTween = currentMask->PlayIn().SetDelay(std::max(activeData.delayTime, 0.0f)).OnStart(startOnTarget);
}

// Gives the target's place as a share of the screen, to be used as an anchor: x = 540 on a screen
// 1080 wide is 0.5.
vec2 GameTutorialManager::GetPosFocus() const {
    // A step whose target has gone can still be clicked away.
    if (!activeData.target) return at::Center;
    return vec2(activeData.target->Node().Position()) / vec2(Screen().Size());
}

void GameTutorialManager::PlaceMask() {
    currentMask->Rect().SetAnchor(GetPosFocus()).SetAnchoredPosition(activeData.targetOffset);
}

void GameTutorialManager::OnFocusAnimationComplete() {
    SetUpHandFocus();
    handRect->Node().SetActive(true);
}

void GameTutorialManager::SetUpHandFocus() {
    const TutorialActiveData::FocusData& focus = activeData.focusData;
    handRect->SetAnchor(GetPosFocus())
        .SetSizeDelta(focus.clickSize)
        .SetAnchoredPosition(activeData.targetOffset + focus.targetOffset);
    // Takes the hand's own shift back, so that the lit area stays on the target: a shift of (30,
    // 0) puts it at (-30, 0).
    litRect->SetSizeDelta(activeData.focusSize).SetAnchoredPosition(-focus.targetOffset);
    handGraphic->SetAnchoredPosition(focus.posGraphic).Node().SetLocalScale(focus.handScale);
}

void GameTutorialManager::OnPointClick() {
    // The tween is moved out of the field before it completes, so callbacks run from here find
    // maskTween already empty.
    std::exchange(maskTween, {}).Complete();
    if (activeData.closeOnFinish) ReleaseCanvas();
    if (activeData.focusData.onClick) activeData.focusData.onClick();
    currentMask = nullptr;
}

// A change of the banner can move the target, so the anchors of mask and hand are worked out anew.
void GameTutorialManager::OnBannerUpdate(int /*height*/) {
    if (!currentMask) return;
    PlaceMask();
    SetUpHandFocus();
}

// Stops a mask animation that is still waiting or running, so it does not go on after the view is
// disabled.
void GameTutorialManager::OnDisable() {
    RoutemarkUICanvas::OnDisable();
    maskTween.Kill();
}

}  // namespace mm
