#pragma once

#include <vector>

#include "ads/AdSlots.h"
#include "services/ads/MediationSdk.h"

namespace mm {

// What the mediation SDK's ads earn. Reach it with Shared.
struct MediationRevenue {
    Event<const MediationAdInfo&, const std::string& /*format*/, const std::string& /*placement*/>
        OnAdsRevenue;
};

// An interstitial or a rewarded ad of one unit.
class MediationAds : public FullScreenAdSlot {
public:
    MediationAds(AdFormat format, std::string unit, std::string platform,
                 float firstLoadDelay = kReloadDelay);

protected:
    // Runs on the main thread for every report about this format, whatever its unit.
    virtual void OnReport(MediationEvent event, const MediationReport& report);
    void SendRequest() override;
    void Present() override;

    const MediationFormat sdkFormat;
    std::string adId;
};

// An interstitial that walks down a waterfall of units until one fills, and backs off only when none has.
class MediationFloorInterstitialAds final : public MediationAds {
public:
    MediationFloorInterstitialAds(std::vector<std::string> units, std::string platform, float firstLoadDelay);

    std::string Summary() const override;

private:
    void OnReport(MediationEvent event, const MediationReport& report) override;
    void SendRequest() override;
    float NextRetryDelay() override;

    const std::vector<std::string> units;
    size_t floor = 0;
};

class MediationBannerAds final : public BannerAdSlot {
public:
    MediationBannerAds(std::string unit, int priority, std::string platform);

private:
    void TryInitBanner();
    void SendRequest() override;
    void SetVisible(bool visible) override;

    const std::string adId;
};

}  // namespace mm
