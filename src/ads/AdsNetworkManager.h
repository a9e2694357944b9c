#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdSlots.h"
#include "engine/scene/Component.h"

namespace mm {

// The adapter of one ad source, as the controller sees it. An adapter starts its SDK and then fills in the
// slots that the table asks of it; requests go to those slots.
class AdsNetworkManager : public Component {
public:
    static constexpr int kNoBanner = -1;
    // The platform, then a cell for each AdFormat.
    using TableRow = std::array<std::string, 5>;

    // The source's name in events and in the debug table.
    std::string adPlatform;
    // Set by the controller from its table.
    bool useAppOpenAds = false;
    bool useInterstitialAds = false;
    bool useRewardsAds = false;
    int bannerPriority = kNoBanner;

    // Only the first call acts.
    void Initialization();
    bool IsAdsShowing() const;

    // True when a ready ad now shows; `callback` runs when it has closed or has failed to show.
    virtual bool ShowAppOpenAds(AdAction callback, const std::string& placement);
    bool ShowInterstitialAds(AdAction callback, const std::string& placement);
    bool ShowRewardsAds(AdAction callback, AdAction reward, const std::string& placement);
    bool ShowBanner(int priority) { return banner && banner->ShowBanner(priority); }
    void HideBanner();

    void FillGUIContent(std::vector<TableRow>& grid, size_t row) const;

protected:
    virtual void StartSdk() = 0;

    bool Show(FullScreenAdSlot* slot, AdFormat format, AdAction callback, const std::string& placement,
              AdAction reward = {});

    std::unique_ptr<FullScreenAdSlot> appOpenAds;
    std::unique_ptr<FullScreenAdSlot> interstitialAds;
    std::unique_ptr<FullScreenAdSlot> rewardAds;
    std::unique_ptr<BannerAdSlot> banner;

private:
    void OnDestroy() override;
    // Reports a request that found no ad ready.
    void Tracking(std::string format, std::string placement) const;

    bool isInitialization = false;
};

}  // namespace mm
