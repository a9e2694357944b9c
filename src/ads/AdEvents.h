#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace mm {

using AdAction = std::function<void()>;

enum class AdFormat { AppOpen, Interstitial, Reward, Banner };

enum class AdsStatus { NONE, LOADING, READY, SHOWING, WAIT_LOADING, LOAD_FAILED, FAILED_TO_DISPLAY, HIDING };

// In these records, what the source does not tell is empty.
struct AdContent {
    std::string adFormat{}, adPlatform{}, adSource{}, adUnitName{}, placement{};
};

struct AdErrorContent {
    std::string adFormat{}, adPlatform{}, mediationErrorInfo{}, networkErrorInfo{};
};

struct AdDisplayFailContent {
    std::string adFormat{}, adPlatform{}, adSource{}, adUnitName{}, mediationErrorInfo{}, networkErrorInfo{},
        placement{};
};

// What happens to the ads of every source, raised on the main thread. Reach it with Shared.
struct InAppAdvertisingEvent {
    Event<const AdContent&> OnLoadingAds;
    Event<const AdContent&> OnAdsLoaded;
    Event<const AdErrorContent&> OnAdsFailToLoad;
    // A full-screen ad has closed, or a banner has loaded.
    Event<const AdContent&> OnAdsDisplay;
    // Also when a request found no ad ready.
    Event<const AdDisplayFailContent&> OnAdsDisplayFail;
    Event<const AdContent&> OnAdsClick;
    // After the reward has been paid.
    Event<const AdContent&> OnEarnReward;
    Event<bool> OnBannerChangeStatus;
};

}  // namespace mm
