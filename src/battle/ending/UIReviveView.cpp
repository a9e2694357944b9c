/*
 * Counts down three seconds in a coroutine and turns a tap or the end of the time into one call of
 * the payload's revive or leave action, then closes.
 */
#include "battle/ending/UIReviveView.h"

#include "ads/IAAController.h"
#include "engine/core/Time.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

constexpr float kSecondsToDecide = 3;

}  // namespace

void UIReviveView::OnActiveWithData(const std::any& payload) {
    activeData = Convert<PopupReviveElement>(payload);
    countDown = CountDown();
}

Task<> UIReviveView::CountDown() {
    for (float left = kSecondsToDecide; left >= 0; left -= Time::Delta()) {
        ShowTime(left);
        co_await NextFrame();
    }
    ShowTime(0);
    OnClickLeave();
}

void UIReviveView::ShowTime(float seconds) {
    // Rounded up: 2.1 seconds left still read 3.
    IntegerText::SetText(*countDownText, ToInt(std::ceil(seconds)));
    fillImage->fillAmount = seconds / kSecondsToDecide;
}

void UIReviveView::OnClickRevive() {
    if (!activeData) return;
    // Stopped before the ad, or the time could run out behind it and give up for the player.
    countDown.Cancel();
    IAAController::ShowRewardAds(nullptr, Bind(*this, [this] { Answer(true); }), "revive");
}

void UIReviveView::OnClickLeave() {
    countDown.Cancel();
    Answer(false);
}

void UIReviveView::Answer(bool isRevived) {
    // Emptied before the action runs, so a later answer finds nothing and returns.
    const auto actions = std::exchange(activeData, std::nullopt);
    if (!actions) return;
    isRevived ? actions->revive() : actions->leave();
    ReleaseCanvas();
}

}  // namespace mm
