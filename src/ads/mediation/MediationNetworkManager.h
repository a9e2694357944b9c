#pragma once

#include "ads/AdsNetworkManager.h"

namespace mm {

// What the two adapters of the mediation SDK share: all but the interstitial, which also serves app-open
// requests.
class BaseMediationNetworkManager : public AdsNetworkManager {
public:
    std::string m_SdkKey;
    std::string m_RewardedAdUnitId;
    std::string m_BannerAdUnitId;

    bool ShowAppOpenAds(AdAction callback, const std::string& placement) override;

protected:
    virtual std::unique_ptr<FullScreenAdSlot> MakeInterstitial() = 0;

    // Off for an adapter that leaves starting the SDK to another.
    bool initAds = true;

private:
    void StartSdk() override;
    void CreateSlots();

    bool hasSlots = false;
};

// Serves mediated ads from one unit for each format.
class MediationNetworkManager final : public BaseMediationNetworkManager {
public:
    std::string m_InterstitialAdUnitId;

private:
    std::unique_ptr<FullScreenAdSlot> MakeInterstitial() override;
};

// Serves its interstitials from a waterfall of units, the best paid first.
class MediationFloorNetworkManager final : public BaseMediationNetworkManager {
public:
    // Call these before Initialization.
    void SetInterstitialAdsUnitIds(std::vector<std::string> ids) { m_InterstitialAdUnitIds = std::move(ids); }
    void SetInfo(float firstLoadDelay) { m_DelayInit = firstLoadDelay; }
    void DisableInitAds() { initAds = false; }

private:
    std::unique_ptr<FullScreenAdSlot> MakeInterstitial() override;

    std::vector<std::string> m_InterstitialAdUnitIds;
    float m_DelayInit = 1;
};

}  // namespace mm
