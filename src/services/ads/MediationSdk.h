#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace mm {

enum class MediationFormat { Interstitial, Rewarded, Banner };
enum class MediationEvent { Loaded, LoadFailed, DisplayFailed, Hidden, Clicked, RewardReceived, RevenuePaid };

struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  // US dollars.
};

struct MediationReport {
    MediationAdInfo ad;
    std::string errorMessage;
    std::string networkErrorMessage;
};

// The ad mediation SDK. Call it on the main thread; it reports on a thread of its own.
class IMediationSdk {
public:
    using Handler = std::function<void(MediationReport)>;

    virtual ~IMediationSdk() = default;

    virtual void SubscribeInitialized(std::function<void()> handler) = 0;
    // The handler hears of every unit of that format.
    virtual void Subscribe(MediationFormat format, MediationEvent event, Handler handler) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize() = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) = 0;

    // Interstitials and rewarded ads.
    virtual void Load(MediationFormat format, const std::string& unit) = 0;
    virtual void Show(MediationFormat format, const std::string& unit) = 0;

    // Banners stand at the bottom centre. A new one starts loading and is hidden.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
    // Both in dp.
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace mm
