/*
 * Starts the mediation SDK and builds the slots once it reports that it is ready. The two adapters
 * differ only in MakeInterstitial, which gives either a single unit or a waterfall.
 */
#include "ads/mediation/MediationNetworkManager.h"

#include "ads/MainThreadDispatcher.h"
#include "ads/mediation/MediationSlots.h"
#include "engine/core/Shared.h"

namespace mm {

bool BaseMediationNetworkManager::ShowAppOpenAds(AdAction callback, const std::string& placement) {
    // Uses the interstitial slot but passes on the app-open format. The slot is null until
    // CreateSlots has run, or if interstitials are off.
    return Show(interstitialAds.get(), AdFormat::AppOpen, std::move(callback), placement);
}

void BaseMediationNetworkManager::StartSdk() {
    IMediationSdk& sdk = Shared<IMediationSdk>();
    // Subscribes before starting the SDK so that the report cannot be missed. An adapter that does
    // not start it still subscribes, and gets its slots when another one does.
    sdk.SubscribeInitialized(MainThreadDispatcher::Relay(*this, &BaseMediationNetworkManager::CreateSlots));
    if (!initAds) return;
    sdk.SetSdkKey(m_SdkKey);
    sdk.Initialize();
}

void BaseMediationNetworkManager::CreateSlots() {
    // The SDK reports once for every adapter that starts it.
    if (std::exchange(hasSlots, true)) return;
    if (useInterstitialAds) interstitialAds = MakeInterstitial();
    if (useRewardsAds)
        rewardAds = std::make_unique<MediationAds>(AdFormat::Reward, m_RewardedAdUnitId, adPlatform);
    if (bannerPriority >= 0)
        banner = std::make_unique<MediationBannerAds>(m_BannerAdUnitId, bannerPriority, adPlatform);
}

std::unique_ptr<FullScreenAdSlot> MediationNetworkManager::MakeInterstitial() {
    return std::make_unique<MediationAds>(AdFormat::Interstitial, m_InterstitialAdUnitId, adPlatform);
}

std::unique_ptr<FullScreenAdSlot> MediationFloorNetworkManager::MakeInterstitial() {
    // The waterfall's constructor reads the first unit, so an empty list must stop here.
    if (m_InterstitialAdUnitIds.empty()) return nullptr;
    // The waterfall does its own retrying.
    for (const std::string& unit : m_InterstitialAdUnitIds)
        Shared<IMediationSdk>().SetExtraParameter(unit, "disable_auto_retries", "true");
    return std::make_unique<MediationFloorInterstitialAds>(m_InterstitialAdUnitIds, adPlatform, m_DelayInit);
}

}  // namespace mm
