#pragma once

#include "ads/BaseInAppAdvertisingConfig.h"

namespace mm {

// The game's answers to the ad controller. While it exists, it also carries the ad events to analytics, to
// the counters of the save and to the room that the views leave for the banner.
class InAppAdvertisingConfig : public BaseInAppAdvertisingConfig {
public:
    InAppAdvertisingConfig();

    bool IsEnableAds() const override;
    bool IsEnableInterAds() const override { return true; }
    bool IsInitializationBanner() const override { return IsEnableAds(); }
    bool IsCanShowBanner() const override;
    float InterstitialAdsIntervalTime() const override;
    float GetTimeRequestInternet() const override { return 15; }
    bool EnableCrashReportDebug() const override { return false; }
};

}  // namespace mm
