#pragma once

#include "ads/AdsNetworkManager.h"
#include "services/ads/DirectAdsSdk.h"

namespace mm {

// Serves ads straight from the ad network SDK. It is the only source of real app-open ads.
class DirectNetworkManager final : public AdsNetworkManager {
public:
    using RevenueEvent = Event<const std::string& /*format*/, const DirectAdValue&,
                               const std::string& /*unit*/, const std::string& /*placement*/>;

    static RevenueEvent& OnAdsRevenue();

    std::string m_AdIdOpenApp;
    std::string m_AdIdInterstitial;
    std::string m_AdIdRewarded;
    std::string m_AdIdBanner;

private:
    void StartSdk() override;
    void CreateSlots();
};

}  // namespace mm
