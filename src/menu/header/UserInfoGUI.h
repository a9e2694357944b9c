#pragma once

#include "toolkit/audio/AudioCue.h"
#include "widgets/counters/ResourceCounter.h"

namespace mm {

// The player's level and the way to the next. It keeps Shared<RPGUserInfo>() at the experience that it shows.
class UserInfoGUI final : public UIPlayerResourceInformation {
public:
    Ref<Label> levelText;
    // The bar's fill, which slides in from the left behind a mask, and its x when empty and when full.
    Ref<RectTransform> expSlider;
    vec2 expSliderRange{-120.5f, 0};
    float durationSlider = 0.35f;
    float durationLevelText = 0.4f;
    AudioCue levelUpCue;

private:
    void OnDisable() override;

    ResourcesType resourcesType() const override { return ResourcesType::Exp; }
    void OnUpdateDisplayResources(ResourcesType type, int amount) override;
    UIUpdateKey GetUIUpdateKey(ResourcesType type, int oldAmount, int newAmount) override;
    void UpdateData(int exp) override;

    void UpdateDataWithAnimation(int exp);
    void SetSlider(float progress);
    void Settle(int exp);

    int lastExpValue = 0;
};

// A star with the level on the left end of a bar. Rewarded experience flies to the star.
theme::Piece<UserInfoGUI> AddUserInfo(SceneObject& parent);

}  // namespace mm
