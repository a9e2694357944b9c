#pragma once

#include <string>

#include "ads/AdEvents.h"

// The load-and-show machines that the slots of every network share. A network's slot says how to reach its
// SDK and passes the SDK's reports, on the main thread, to the On... methods.
namespace mm {

// Who served an ad, and why one failed, as far as the SDK tells.
struct AdOrigin {
    std::string adSource{}, adUnitName{};
};
struct AdFault {
    std::string mediationErrorInfo{}, networkErrorInfo{};
};

class AdSlot : public Object {
public:
    AdsStatus Status() const { return adStatus; }
    // The slot's cell in the debug table.
    virtual std::string Summary() const;

protected:
    AdSlot(AdFormat format, std::string platform);

    std::string_view StatusName() const;
    AdContent Content(const AdOrigin& origin = {}) const;
    void RaiseLoadFailure(const AdFault& fault) const;
    void RaiseDisplayFailure(const AdOrigin& origin, const AdFault& fault) const;

    // Sends a request, unless one is out or an ad is ready. Offline it tries again later.
    virtual void LoadAds();
    void DelayLoadAds(float seconds);
    virtual void SendRequest() = 0;

    const std::string adFormat;
    const std::string adPlatform;
    AdsStatus adStatus = AdsStatus::NONE;
    int loadingTime = 0;
    // The placement of the current show.
    std::string position;
};

// Keeps one app-open, interstitial or rewarded ad loaded.
class FullScreenAdSlot : public AdSlot {
public:
    // False when no ad is ready.
    virtual bool ShowAds(AdAction callback, std::string placement, AdAction reward);

    void OnLoaded(const AdOrigin& origin);
    void OnLoadFailed(const AdFault& fault);
    void OnClosed(const AdOrigin& origin);
    void OnShowFailed(const AdOrigin& origin, const AdFault& fault);
    void OnClicked(const AdOrigin& origin);
    void OnRewarded();

protected:
    static constexpr float kReloadDelay = 1;

    FullScreenAdSlot(AdFormat format, std::string platform);

    void LoadAds() override;
    virtual void Present() = 0;
    // How long to wait after the failed load that has just been reported: 2, 4, 8 ... 64 seconds.
    virtual float NextRetryDelay();
    // Starts the next load and hands the game back to the player.
    virtual void EndShow(AdAction callback);

private:
    AdAction TakeCallback();

    const bool isRewarded;
    int retryAttempt = 0;
    AdAction callbackOnShowAds;
    AdAction rewardCallback;
};

// A network's banner. The SDK refreshes it by itself, so a failed load is not tried again.
class BannerAdSlot : public AdSlot {
public:
    // True when this is the banner of that priority and it now shows; any other hides.
    virtual bool ShowBanner(int priority);
    void HideBanner() { SetVisible(false); }

    void OnLoaded(const AdOrigin& origin);
    void OnLoadFailed(const AdFault& fault);
    void OnClicked(const AdOrigin& origin);

protected:
    static constexpr float kCreationDelay = 2;

    BannerAdSlot(int priority, std::string platform);

    virtual void SetVisible(bool visible) = 0;

    const int adPriority;
};

}  // namespace mm
