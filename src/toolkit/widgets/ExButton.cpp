/*
 * Puts pointer clicks and submits through one gate, Press, which checks the state, the cooldown
 * and the remaining count before it raises onClick.
 */
#include "toolkit/widgets/ExButton.h"

#include "engine/core/Time.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {

void ExButton::OnSubmit() {
    Press();
    // Looked at again because a handler of onClick may have hidden or disabled the button.
    if (IsLive() && IsInteractable()) Show(State::Pressed, false);
}

void ExButton::OnEnable() {
    ExSelectable::OnEnable();
    ResetClickCount();
}

void ExButton::Press() {
    if (!IsLive() || !IsInteractable() || Time::RealNow() < nextTimeClick) return;
    // Set before the count is read, so a press with no clicks left also starts a cooldown. At 0.5,
    // a press at 10.0 bars others until 10.5.
    nextTimeClick = Time::RealNow() + timeIntervalBetweenEachClick;
    if (currentClickCount == 0) return;
    if (currentClickCount > 0) --currentClickCount;
    if (isTracking) TrackingClick();
    onClick.Raise();
}

void ExButton::TrackingClick() const {
    TrackerManager::LogEvent(Feature_UI_TRACK{.placement = placement,
                                              .button_name = buttonName,
                                              .action_name = Feature_UI_TRACK::ACTION_NAME::_click,
                                              .action_type = Feature_UI_TRACK::ACTION_TYPE::_action});
}

}  // namespace mm
