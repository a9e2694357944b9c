/*
 * Runs the cards of the blessings popup. Opening it loads each card from the saved data; a
 * rewarded ad leads to Bless, which stores a new expiry, reloads the card and raises onBlessed for
 * the effects.
 */
#include "menu/blessings/PopupBlessingsView.h"

#include "ads/IAAController.h"
#include "model/Elements.h"
#include "model/save/UserData.h"
#include "toolkit/time/Clock.h"
#include "toolkit/time/Countdown.h"

namespace mm {

void PopupBlessingsButton::LoadView() {
    using namespace DateTimeUtilities;
    const BlessingData& data = Shared<PlayerData>().GetRPG().Blessing;
    const bool isOn = data.isIap || data.IsActive(blessingIndex);
    activeView->SetActive(isOn);
    adsButton->SetActive(!isOn);
    // Any earlier countdown is stopped first, as it would go on writing to the same text.
    countdown.Cancel();

    if (data.isIap) {
        timeText->SetText("Infinity");
    } else if (isOn) {
        const double seconds = ToTime(data.time[blessingIndex]) - ToTime(Clock::UtcStamp());
        // LoadView is also the countdown's callback, so the card can return to its ad offer when
        // the time is up.
        countdown = CountDownRealtime(*timeText, {seconds, CustomDateTimeFormat::ToStringType::h2m2s2}, 1,
                                      Bind(*this, &PopupBlessingsButton::LoadView));
    }
}

void PopupBlessingsButton::OnClickAds() {
    IAAController::ShowRewardAds(nullptr, Bind(*this, &PopupBlessingsButton::Bless), "reward_blessing");
}

void PopupBlessingsButton::Bless() {
    // The expiry is counted from now and replaces the old one; time left over is not added.
    Shared<PlayerData>().GetRPG().Blessing.time[blessingIndex] =
        DateTimeUtilities::ToLong(Clock::UtcNow().AddSeconds(kMinutes * 60));
    LoadView();
    onBlessed.Raise();
}

void PopupBlessingsView::OnActiveWithData(const std::any& payload) {
    // With any other payload the opener stays as it was.
    if (const auto opener = Convert<PopupPowerUpsElement>(payload)) buttonObject = opener;
    LoadView();
}

void PopupBlessingsView::OnRelease(bool /*isReleaseImmediately*/) {
    if (buttonObject) buttonObject->SetActive(true);
}

void PopupBlessingsView::LoadView() {
    for (const auto& button : buttons)
        button->LoadView();
}

}  // namespace mm
