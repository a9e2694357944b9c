/*
 * Passes the controller's requests for one ad source to its slot for the wanted format, and
 * answers whether an ad now shows. A slot that was not created is a null pointer, which every
 * method here accepts.
 */
#include "ads/AdsNetworkManager.h"

#include "ads/IAAController.h"
#include "engine/core/Shared.h"

namespace mm {

void AdsNetworkManager::Initialization() {
    // The flag is set before the SDK starts, so a nested call does nothing. It also stays set if
    // StartSdk throws, so a later call does not try again.
    if (!std::exchange(isInitialization, true)) StartSdk();
}

void AdsNetworkManager::OnDestroy() {
    appOpenAds = nullptr;
    interstitialAds = nullptr;
    rewardAds = nullptr;
    banner = nullptr;
}

bool AdsNetworkManager::IsAdsShowing() const {
    // A slot counts as showing from an accepted ShowAds until its close or failure is reported.
    // The banner is left out.
    const auto isShowing = [](const auto& slot) { return slot && slot->Status() == AdsStatus::SHOWING; };
    return isShowing(appOpenAds) || isShowing(interstitialAds) || isShowing(rewardAds);
}

bool AdsNetworkManager::ShowAppOpenAds(AdAction callback, const std::string& placement) {
    return Show(appOpenAds.get(), AdFormat::AppOpen, std::move(callback), placement);
}

bool AdsNetworkManager::ShowInterstitialAds(AdAction callback, const std::string& placement) {
    return Show(interstitialAds.get(), AdFormat::Interstitial, std::move(callback), placement);
}

bool AdsNetworkManager::ShowRewardsAds(AdAction callback, AdAction reward, const std::string& placement) {
    return Show(rewardAds.get(), AdFormat::Reward, std::move(callback), placement, std::move(reward));
}

void AdsNetworkManager::HideBanner() {
    if (banner) banner->HideBanner();
}

bool AdsNetworkManager::Show(FullScreenAdSlot* slot, AdFormat format, AdAction callback,
                             const std::string& placement, AdAction reward) {
    // A format without a slot fails silently, while a slot that is not ready also raises a display
    // failure with "ad_not_ready".
    if (!slot) return false;
    if (slot->ShowAds(std::move(callback), placement, std::move(reward))) return true;
    Tracking(IAAController::GetAdFormatString(format), placement);
    return false;
}

void AdsNetworkManager::Tracking(std::string format, std::string placement) const {
    Shared<InAppAdvertisingEvent>().OnAdsDisplayFail.Raise({.adFormat = std::move(format),
                                                            .adPlatform = adPlatform,
                                                            .networkErrorInfo = "ad_not_ready",
                                                            .placement = std::move(placement)});
}

void AdsNetworkManager::FillGUIContent(std::vector<TableRow>& grid, size_t row) const {
    const auto cell = [](const auto& slot) { return slot ? slot->Summary() : std::string(); };
    // The cells follow the order of AdFormat after the platform. The grid must already have this
    // row, since `at` throws otherwise.
    grid.at(row) = {adPlatform, cell(appOpenAds), cell(interstitialAds), cell(rewardAds), cell(banner)};
}

}  // namespace mm
