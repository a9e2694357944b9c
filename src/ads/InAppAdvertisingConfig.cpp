/*
 * Connects the ad events to the rest of the game and answers the controller's questions from saved
 * and remote data. The constructor makes all the subscriptions with this object as their owner: ad
 * events feed the tracking functions, two counters in InfoData and the banner layout, while the
 * two revenue events go to AdRevenue. The answers are read afresh at each call, so a change in the
 * data counts from the next question on.
 */
#include "ads/InAppAdvertisingConfig.h"

#include "ads/IAAController.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/direct/DirectNetworkManager.h"
#include "ads/mediation/MediationSlots.h"
#include "ads/reporting/AdRevenue.h"
#include "ads/reporting/InAppAdvertisingUtility.h"
#include "engine/device/Devices.h"
#include "flow/views/FlowBannerController.h"
#include "model/save/UserData.h"
#include "model/startup/GameManager.h"

namespace mm {
namespace {

void AdsInterstitialShowSuccess(const AdContent& ad) {
    // Only the controller's name for interstitials counts here; rewarded ads are counted by
    // CountReward when the reward is earned, not when the ad appears.
    if (ad.adFormat == IAAController::GetAdFormatString(AdFormat::Interstitial))
        ++Shared<InfoData>().Value().fullAdsCount;
}

void CountReward() {
    ++Shared<InfoData>().Value().fullRewardCount;
}

void ReportBannerHeight() {
    // The SDK works in density-independent units, so the width is converted before the call and
    // the height after it, and the layout gets whole pixels.
    const float width = FlowBannerController::Px2Dp(static_cast<float>(Screen().Size().x));
    Shared<FlowBannerController>().UpdateBannerHeight(
        ToInt(FlowBannerController::Dp2Px(Shared<IMediationSdk>().AdaptiveBannerHeight(width))));
}

}  // namespace

InAppAdvertisingConfig::InAppAdvertisingConfig() {
    using namespace InAppAdvertisingUtility;
    InAppAdvertisingEvent& events = Shared<InAppAdvertisingEvent>();
    events.OnLoadingAds.Subscribe(*this, TrackingAdsRequest);
    events.OnAdsLoaded.Subscribe(*this, TrackingAdsLoaded);
    events.OnAdsFailToLoad.Subscribe(*this, TrackingAdsLoadFail);
    events.OnAdsDisplay.Subscribe(*this, TrackingAdsShow);
    events.OnAdsDisplay.Subscribe(*this, AdsInterstitialShowSuccess);
    events.OnAdsDisplayFail.Subscribe(*this, TrackingAdsShowFail);
    events.OnAdsClick.Subscribe(*this, TrackingAdsClick);
    events.OnEarnReward.Subscribe(*this, CountReward);
    events.OnBannerChangeStatus.Subscribe(
        *this, [](bool shown) { Shared<FlowBannerController>().UpdateBannerStatus(shown); });

    // Whatever thread the SDK reports from, the relay moves the layout update to the main thread.
    Shared<IMediationSdk>().Subscribe(MediationFormat::Banner, MediationEvent::Loaded,
                                      MainThreadDispatcher::Relay(*this, ReportBannerHeight));
    Shared<MediationRevenue>().OnAdsRevenue.Subscribe(*this, AdRevenue::ImpressionSuccessEvent);
    DirectNetworkManager::OnAdsRevenue().Subscribe(*this, AdRevenue::ImpressionSuccessEventDirect);
}

bool InAppAdvertisingConfig::IsEnableAds() const {
    return !Shared<InfoData>().Value().removeAds;
}

bool InAppAdvertisingConfig::IsCanShowBanner() const {
    return GameManager::IsStartGame();
}

float InAppAdvertisingConfig::InterstitialAdsIntervalTime() const {
    // Added to the clock when an interval starts, so a new remote value leaves an interval that is
    // already running as it was.
    return Shared<RemoteData>().Value().adsInterval;
}

}  // namespace mm
