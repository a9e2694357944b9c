#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdEvents.h"
#include "ads/BaseInAppAdvertisingConfig.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace mm {

class AdsNetworkManager;
class IConsent;

// The game's one way to advertising. It applies the skip switch, the consent gate and the interval between
// full-screen ads, then offers each request to the networks of its format, in order, until one takes it.
class IAAController : public Component {
public:
    static constexpr int ACTIVE_NUMBER = 100;
    // Preference keys of the two developer switches.
    static constexpr const char* kSkipAdsKey = "skip_ads";
    static constexpr const char* kDrawDebugAdsKey = "DrawDebugAds";

    // Throws when there is no controller, as do the requests below.
    static IAAController& Instance();

    // Requests. `callback` runs when the ad has closed or none could be shown, `reward` only when it was
    // earned; either may be empty. An ad can outlast its caller, so make them with Bind:
    //     IAAController::ShowRewardAds(nullptr, Bind(*this, &View::OnReward), "revive");
    static void ShowRewardAds(AdAction callback, AdAction reward, const std::string& adsPosition);
    static void ShowInterstitialAds(AdAction callback, const std::string& adsPosition,
                                    bool ignoreAdsInterval = false, bool callbackIfFail = true,
                                    std::optional<float> delay = {});
    static void ShowAppOpenAds(AdAction callback, const std::string& adsPosition,
                               bool ignoreAdsInterval = false, std::optional<float> delay = {});
    // Both wait until banners are allowed; the latest request wins.
    static void ShowBanner(int priority);
    static void HideBanner();
    // Starts the interval between full-screen ads anew.
    static void DelayShowAdInterstitial();

    static bool IsAdsShowing();
    // Whether every full-screen request is answered at once, rewards paid, without an ad.
    static bool SkipAds();
    // The format's name in events and analytics; empty when there is no controller.
    static std::string GetAdFormatString(AdFormat format);
    // The platform's toast.
    static void Message(const std::string& text);
    static void ShowLoadingShield();
    static void HideLoadingShield();

    // Start-up. The networks wait for a gate that was registered before the controller's first frame.
    static void RegisterConsent(IConsent& gate);
    // Applies the table and starts the networks, unless that has been done.
    static void Initialization();
    static void OverriderNetwork(std::vector<Ref<AdsNetworkManager>> newNetworks, std::vector<int> blocks);

    // For the adapters: opening and closing a full-screen ad, and a click that takes the player out of the
    // game.
    void OpenAds(AdAction show);
    void OpenAdsNoShield(AdAction show);
    void HideAds(AdAction closed);
    void HideAdsAction();
    void IgnoreAdReturn() { ignoreAdsReturn = true; }
    float GetTimeRequestInternet() const { return baseConfig->GetTimeRequestInternet(); }

    // For the debug table: the real time from which an interstitial or app-open ad may show.
    double nextTimeShowAds = 0;
    void AddGUI();
    void RemoveGUI();

    std::vector<Ref<AdsNetworkManager>> networks;
    // A block of one entry per network for each AdFormat, in the order in which requests are offered. An
    // entry is a network's index, less ACTIVE_NUMBER when the network is switched off for that format.
    std::vector<int> activeNetwork;
    Ref<BaseInAppAdvertisingConfig> baseConfig;
    Ref<SceneObject> loadingAdsShield;
    // Adds the debug table to the controller's object.
    Prefab<Component> debugTable;
    bool drawDebugGUI = false;
    bool initializationOnStart = true;
    // Seconds that the shield is up before and after an ad; 0 or less means none.
    float delayShow = -10;
    float delayHide = -10;
    std::string adFormatAppOpen = "Open_Ad";
    std::string adFormatInterstitial = "Interstitial";
    std::string adFormatReward = "Rewarded_Video";
    std::string adFormatBanner = "Banner";

private:
    struct TableEntry {
        AdsNetworkManager& network;
        bool enabled;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;

    std::vector<TableEntry> Block(AdFormat format) const;
    void ApplyTable();
    bool IsEnableAds() const;
    bool MayInterrupt(bool ignoreAdsInterval, std::optional<float> delay);
    bool Offer(AdFormat format, const std::function<bool(AdsNetworkManager&)>& show);
    Task<> ChangeBanner(std::optional<int> priority);
    void ShowAdsComeback();

    Ref<Component> attachedTable;
    float currentDelayShow = 0;
    bool tempShowBanner = false;
    bool ignoreAdsReturn = false;
};

}  // namespace mm
