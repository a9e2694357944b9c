#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace mm {

// The main stat of the gear popup. After an upgrade it comes forward, counts up and goes back; another
// upgrade meanwhile takes over from wherever it is.
class GearUpgradeAnimation final : public Component {
public:
    // Anchored positions of `statsTransform`.
    static constexpr vec2 kRestPosition{-14.58f, 643.5624f}, kFrontPosition{0, 130};

    Ref<RectTransform> statsTransform;
    Ref<Label> valueAddText;
    // Darkens the popup behind it.
    Ref<Image> statsShield;
    // Shines until the count is over.
    Ref<SceneObject> textEffect;
    // Per second.
    float inSpeed = 5, textSpeed = 1.6f, outSpeed = 5;
    // The share of its time in front that the count takes, and so does the fading of the shine.
    float textOffsetSpeed = 0.5f;
    // It is back in its place.
    Event<> onCompleted;

    // Values are fractions: 0.12 reads "+12 %".
    void SetValue(float value);
    void OpenAnimationUpgrade(float value);
    bool IsPlaying() const { return upgradeAnimationState != UpgradeAnimationState::None; }

private:
    enum class UpgradeAnimationState { None, In, UpdateText, Out };

    void Update() override;
    // Moves on through the state. True, and ready for the next, once it is over.
    bool Advance(float speed, UpgradeAnimationState next);
    void Zoom(float amount);
    void Count();
    void Finish();

    UpgradeAnimationState upgradeAnimationState = UpgradeAnimationState::None;
    float currentProgress = 0;
    float currentValue = 0;
    float targetValue = 0;
};

}  // namespace mm
