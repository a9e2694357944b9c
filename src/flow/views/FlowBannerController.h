#pragma once

#include "engine/core/Event.h"

namespace mm {

// The height, in pixels, that every view keeps clear for the ad banner. Reach it with Shared.
class FlowBannerController {
public:
    // Raised with the new height late in the frame in which it has changed.
    Event<int> OnBannerUpdate;

    // 0 while no banner is shown.
    int CurrentBannerHeight() const { return isShowBanner ? bannerHeight : 0; }
    void UpdateBannerStatus(bool shown) { isShowBanner = shown; }
    void UpdateBannerHeight(int pixels) { bannerHeight = pixels; }

    static float Dp2Px(float dp);
    static float Px2Dp(float pixels);

    // For the runtime controller.
    void Relay();

private:
    bool isShowBanner = false;
    int bannerHeight = 0;
    int relayedHeight = 0;
};

}  // namespace mm
