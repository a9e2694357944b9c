#pragma once

#include "engine/tween/Tween.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/tutorial/Narrator.h"
#include "widgets/tutorial/TutorialBuilder.h"

namespace mm {

// A rectangle that closes in on a size, in real time.
class RectInOutSizeDeltaAnimation final : public Component {
public:
    vec2 targetValueIn{0};
    float durationIn = 0.45f;
    Ease easeIn = Ease::OutCubic;
    Event<> onCompleteIn;

    Tween PlayIn();
};

// The tutorial overlay: the dark closes in around a control, and a hand on it takes the only click there is.
class GameTutorialManager final : public RoutemarkUICanvas {
public:
    Ref<RectInOutSizeDeltaAnimation> circleMask, rectangleMask;
    Ref<Image> circleImage, rectangleImage;
    Ref<RectTransform> handRect, handGraphic;
    // A child of the hand's area that lies on the hole, so that all which is lit takes the click as well.
    Ref<RectTransform> litRect;
    Ref<Narrator> narrator;
    AudioCue focusCue;

    void OnFocusAnimationComplete();
    void OnPointClick();

    void OnActiveWithData(const std::any& payload) override;
    void OnKeyBack() override {}

private:
    void OnDisable() override;
    void OnBannerUpdate(int height) override;

    // The target's place as fractions of the screen.
    vec2 GetPosFocus() const;
    void OpenMask();
    void PlaceMask();
    void SetUpHandFocus();

    TutorialActiveData activeData;
    Tween maskTween;
    Ref<RectInOutSizeDeltaAnimation> currentMask;
};

void BuildTutorial(SceneObject& root);

}  // namespace mm
