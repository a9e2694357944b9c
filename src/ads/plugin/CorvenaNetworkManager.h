#pragma once

#include "ads/AdsNetworkManager.h"

namespace mm {

// Serves interstitials and a banner from the in-house Android plugin. The plugin cannot hide its banner.
class CorvenaNetworkManager final : public AdsNetworkManager {
public:
    // Passed to the plugin as it is.
    vec2 bannerPosition{0};

private:
    void StartSdk() override;
};

}  // namespace mm
