#pragma once

#include <deque>

#include "ads/AdsNetworkManager.h"

namespace mm {

// One network's line in the controller's table. It starts enabled for every format, in the order of adding.
class AdsNetwork {
public:
    AdsNetwork(AdsNetworkManager& adapter, int index);

    AdsNetwork& SetOpenAdsEnable(bool on) { return SetEnable(AdFormat::AppOpen, on); }
    AdsNetwork& SetInterstitialEnable(bool on) { return SetEnable(AdFormat::Interstitial, on); }
    AdsNetwork& SetRewardEnable(bool on) { return SetEnable(AdFormat::Reward, on); }
    AdsNetwork& SetBannerEnable(bool on) { return SetEnable(AdFormat::Banner, on); }

    // The lowest is asked first.
    AdsNetwork& SetOpenAdsPriority(int priority) { return SetPriority(AdFormat::AppOpen, priority); }
    AdsNetwork& SetInterstitialPriority(int priority) {
        return SetPriority(AdFormat::Interstitial, priority);
    }
    AdsNetwork& SetRewardPriority(int priority) { return SetPriority(AdFormat::Reward, priority); }
    AdsNetwork& SetBannerPriority(int priority) { return SetPriority(AdFormat::Banner, priority); }

private:
    friend class BaseOverriderNetwork;

    struct Place {
        int entry;
        int priority;
    };

    AdsNetwork& SetEnable(AdFormat format, bool on);
    AdsNetwork& SetPriority(AdFormat format, int priority);

    Ref<AdsNetworkManager> adsNetworkManager;
    int index;
    std::array<Place, 4> places;  // By AdFormat.
};

// A base for a component that replaces the controller's table from code, before the networks have started.
class BaseOverriderNetwork : public Component {
public:
    AdsNetwork& AddNetwork(AdsNetworkManager& adapter);
    // Installs the networks that were added and starts them.
    void Overrider();

protected:
    BaseOverriderNetwork() = default;

private:
    std::deque<AdsNetwork> networks;
};

}  // namespace mm
