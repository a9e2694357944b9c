#pragma once

#include "ads/AdEvents.h"

namespace mm {

// What the ad controller asks of the game. Times are seconds.
class BaseInAppAdvertisingConfig : public Object {
public:
    // Of every format but rewarded ads, which the player asks for.
    virtual bool IsEnableAds() const = 0;
    virtual bool IsEnableInterAds() const = 0;
    // Whether banners are created at all, and whether they may be seen yet.
    virtual bool IsInitializationBanner() const = 0;
    virtual bool IsCanShowBanner() const = 0;

    virtual float InterstitialAdsIntervalTime() const = 0;
    // How long a load that found no network waits before it tries again.
    virtual float GetTimeRequestInternet() const = 0;

    virtual bool EnableCrashReportDebug() const = 0;
    // Offers the actions that attach and remove the debug table.
    virtual void OnBeforeDrawDebugGUI(AdAction /*addGUI*/, AdAction /*hideGUI*/) {}
};

}  // namespace mm
