/*
 * Keeps the button's badges in step with the saved blessings. Load reads them whenever the button
 * is enabled and again once the nearest expiry has passed.
 */
#include "menu/blessings/BlessingsButton.h"

#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/save/UserData.h"
#include "toolkit/time/Clock.h"
#include "widgets/theme/Style.h"

namespace mm {

void BlessingsButton::OnCreate() {
    ExButton::OnCreate();
    onClick.Subscribe(*this, &BlessingsButton::OpenPopup);
}

void BlessingsButton::OnEnable() {
    ExButton::OnEnable();
    Load();
}

void BlessingsButton::LateUpdate() {
    // By the clock, as game time stands still under an ad and in the background.
    if (nextExpiry && Clock::UtcNow() >= *nextExpiry) Load();
}

void BlessingsButton::OpenPopup() {
    // The popup receives this node and activates it again on release.
    Node().SetActive(false);
    GameCommand::Add<PopupPowerUpsElement>().ActiveData(Node()).Build();
}

void BlessingsButton::Load() {
    const BlessingData& data = Shared<PlayerData>().GetRPG().Blessing;
    // Stays empty when nothing is running, which stops LateUpdate from loading again.
    nextExpiry.reset();
    for (size_t blessing = 0; blessing < data.time.size(); ++blessing) {
        const bool isRunning = data.IsActive(static_cast<BlessingData::Kind>(blessing));
        // A purchase lights every badge but sets no expiry.
        SetEnable(blessing, isRunning || data.isIap);
        if (!isRunning) continue;
        const DateTime expiry = DateTimeUtilities::ToTime(data.time[blessing]);
        // Keeps the earliest: with expiries at 10:20 and 10:05 it ends as 10:05.
        nextExpiry = std::min(nextExpiry.value_or(expiry), expiry);
    }
}

void BlessingsButton::SetEnable(size_t blessing, bool isOn) {
    blessingElements[blessing]->color = isOn ? kWhite : theme::kDimmed;
    effectPower[blessing]->SetActive(isOn);
}

}  // namespace mm
