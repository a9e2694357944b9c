/*
 * Keeps the speed button in step with the countdown in RPGTimeScale. Free or after an ad, a click
 * ends in StartWindow, which starts the window and locks the button at once through SetUp.
 */
#include "battle/hud/UITimeScaleButton.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "battle/speed/RPGTimeScale.h"
#include "engine/core/Shared.h"

namespace mm {

void UITimeScaleButton::OnEnable() {
    ExButton::OnEnable();
    SetUp();
}

void UITimeScaleButton::Update() {
    // Only a locked button needs refreshing each frame. The SetUp that finds the countdown at zero
    // unlocks it, which also ends the polling.
    if (!IsInteractable()) SetUp();
}

void UITimeScaleButton::SetUp() {
    const auto& speed = Shared<RPGTimeScale>();
    SetInteractable(speed.CurrentCountDown() <= 0);
    if (speed.CurrentCountDown() > 0)
        SetUpTime(speed.CurrentCountDown());
    else
        text->SetText(speed.IsFree() ? "Free" : "    <sprite=3>");
}

void UITimeScaleButton::SetUpTime(float time) {
    const int seconds = ToInt(time);
    // 125 seconds are shown as 02:05.
    text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void UITimeScaleButton::OnClickAds() {
    if (Shared<RPGTimeScale>().IsFree())
        StartWindow();
    else
        IAAController::ShowRewardAds(nullptr, Bind(*this, &UITimeScaleButton::StartWindow), "x2_time");
}

void UITimeScaleButton::StartWindow() {
    Shared<RPGTimeScale>().OnClickX2Button();
    SetUp();
}

}  // namespace mm
