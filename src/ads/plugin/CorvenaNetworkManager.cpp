/*
 * Serves interstitials and banners through an Android plugin, called over the Java bridge.
 * StartSdk looks up the plugin class and the current activity, initializes the plugin and creates
 * the slots straight away, without waiting for a report. Each load or show hands the plugin a new
 * listener, whose methods are relayed to the slot on the main thread. The plugin's callbacks are
 * taken without details, so the slots get empty origins and faults.
 */
#include "ads/plugin/CorvenaNetworkManager.h"

#include "ads/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "services/ads/AdPlugin.h"
#include "services/android/AndroidBridge.h"

namespace mm {
namespace {

// The Java objects that the calls need; each slot keeps its own copy of the references.
struct Plugin {
    AndroidRef controller;
    AndroidRef activity;
};

// Gives a listener a method that logs its call and has `handle` run on the main thread.
template <class F>
void Listen(AndroidProxy& listener, const std::string& logPrefix, const char* method, AdSlot& slot,
            F handle) {
    // The log line is put together once, for example "CorvenaBannerAds _ onAdLoaded". It is
    // written as soon as the plugin calls, before the relay passes the work on, so the log shows
    // when the call came in.
    listener.On(method, [line = logPrefix + method, relay = MainThreadDispatcher::Relay(slot, handle)] {
        Log::Info("{}", line);
        relay();
    });
}

// Shared by both slots, as the plugin takes the same kind of load listener for interstitials and
// banners.
template <class Slot>
AndroidRef CorvenaAdsListener(Slot& slot, const std::string& slotName) {
    auto listener = std::make_shared<AndroidProxy>(adPlugin::kLoadListener);
    Listen(*listener, slotName + " _ ", "onAdLoaded", slot, [&slot] { slot.OnLoaded({}); });
    Listen(*listener, slotName + " _ ", "onAdFailedToLoad", slot, [&slot] { slot.OnLoadFailed({}); });
    return listener;
}

class CorvenaInterstitialAds final : public FullScreenAdSlot {
public:
    CorvenaInterstitialAds(Plugin plugin, std::string platform)
        : FullScreenAdSlot(AdFormat::Interstitial, std::move(platform)), plugin(std::move(plugin)) {
        // The first load waits for the usual reload delay instead of starting in the constructor.
        DelayLoadAds(kReloadDelay);
    }

private:
    void SendRequest() override {
        Log::Info("loadInter");
        plugin.controller->Call("loadInterstitial", plugin.activity,
                                CorvenaAdsListener(*this, "CorvenaInterstitialAds"));
    }

    void Present() override {
        Log::Info("ShowInter");
        auto listener = std::make_shared<AndroidProxy>(adPlugin::kInterstitialListener);
        // A show can end in failure or dismissal, and each has to reach the slot, which otherwise
        // would not learn that the ad is over.
        Listen(*listener, "", "onAdsShowFail", *this, [this] { OnShowFailed({}, {}); });
        Listen(*listener, "", "onAdsDismiss", *this, [this] { OnClosed({}); });
        Listen(*listener, "", "onAdsClick", *this, [this] { OnClicked({}); });
        plugin.controller->Call("showInterstitial", plugin.activity, listener);
    }

    const Plugin plugin;
};

// Loads only when it is shown, and anew at every show.
class CorvenaBannerAds final : public BannerAdSlot {
public:
    CorvenaBannerAds(Plugin plugin, int priority, std::string platform, vec2 bannerPosition)
        : BannerAdSlot(priority, std::move(platform)),
          plugin(std::move(plugin)),
          bannerPosition(bannerPosition) {}

private:
    void SetVisible(bool visible) override {
        // Showing is itself the request: the plugin's showBanner loads the banner and places it at
        // bannerPosition.
        if (visible) SendRequest();
    }

    void SendRequest() override {
        Log::Info("ShowBanner");
        plugin.controller->Call("showBanner", plugin.activity, bannerPosition.x, bannerPosition.y,
                                CorvenaAdsListener(*this, "CorvenaBannerAds"));
    }

    const Plugin plugin;
    const vec2 bannerPosition;
};

}  // namespace

void CorvenaNetworkManager::StartSdk() {
    IAndroidBridge& bridge = Shared<IAndroidBridge>();
    const Plugin plugin{bridge.FindClass(adPlugin::kClass), bridge.CurrentActivity()};
    // Without an activity there is nothing to initialize the plugin with, so no slots are made.
    if (!plugin.activity) return;
    // Has to come before the slots, which send their requests to the same plugin.
    plugin.controller->Call("init", plugin.activity->Call<AndroidRef>("getApplication"));
    if (useInterstitialAds) interstitialAds = std::make_unique<CorvenaInterstitialAds>(plugin, adPlatform);
    if (bannerPriority >= 0)
        banner = std::make_unique<CorvenaBannerAds>(plugin, bannerPriority, adPlatform, bannerPosition);
}

}  // namespace mm
