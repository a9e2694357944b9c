/*
 * Connects the direct ads SDK to the common ad slots. StartSdk initializes the SDK, and its report
 * leads to CreateSlots, which builds the slots that are switched on. A full-screen slot requests
 * its first ad while it is constructed, the banner after a delay. SDK callbacks are then turned
 * into the base slots' events, some through the main-thread dispatcher and some through the SDK's
 * own executor. A full-screen slot owns at most one ad object and destroys it before it asks for
 * the next.
 */
#include "ads/direct/DirectNetworkManager.h"

#include "ads/IAAController.h"
#include "ads/MainThreadDispatcher.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"

namespace mm {
namespace {

IDirectAdsSdk& Sdk() {
    return Shared<IDirectAdsSdk>();
}

// Like MainThreadDispatcher::Relay, but through the SDK's own executor.
template <class Owner, class F>
auto ThroughExecutor(Owner& owner, F listener) {
    // The arguments are taken by value and copied into the queued call, because references handed
    // over by the SDK may be gone by the time it runs. The bound call is copied as well, so the
    // listener can fire more than once.
    return [&sdk = Sdk(), call = Bind(owner, std::move(listener))](auto... args) {
        sdk.ExecuteInUpdate([call = call, args...]() mutable { call(args...); });
    };
}

// An interstitial or a rewarded ad, and the base of the app-open ad.
class DirectAds : public FullScreenAdSlot {
public:
    // Virtual calls made during this constructor reach no further than DirectAds. SendRequest and
    // Present are final here, so the app-open subclass loses nothing by loading this early.
    DirectAds(AdFormat format, DirectFormat sdkFormat, std::string unit, std::string platform)
        : FullScreenAdSlot(format, std::move(platform)), sdkFormat(sdkFormat), id(std::move(unit)) {
        LoadAds();
    }
    ~DirectAds() override { DestroyAd(); }

    bool ShowAds(AdAction callback, std::string placement, AdAction reward) override {
        // The suffix tells the source apart in the placement: "test" becomes "test_admob", or
        // "test_openads_admob" for an app-open ad.
        placement += sdkFormat == DirectFormat::AppOpen ? "_openads_admob" : "_admob";
        return FullScreenAdSlot::ShowAds(std::move(callback), std::move(placement), std::move(reward));
    }

protected:
    double loadedAt = 0;  // On the device's clock.

private:
    void SendRequest() final {
        // Releases the previous ad, whether shown or stale, before its replacement is requested.
        DestroyAd();
        Sdk().Load(sdkFormat, id, {}, MainThreadDispatcher::Relay(*this, &DirectAds::OnLoadEnded));
    }

    void OnLoadEnded(std::shared_ptr<IDirectAd> ad, const std::string& error) {
        // An ad counts as loaded only if it exists and no error text came with it; otherwise it is
        // not kept.
        if (!ad || !error.empty()) return OnLoadFailed({.networkErrorInfo = error});
        instance = std::move(ad);
        // Set before OnLoaded announces the ad, so the age check in DirectAppOpenAds finds the
        // right time.
        loadedAt = Os().UnixTime();
        OnLoaded({});
    }

    void Present() final {
        if (!instance) return;
        instance->Show({
            .closed = ThroughExecutor(*this, [this] { OnClosed({}); }),
            .failedToShow = ThroughExecutor(
                *this, [this](const std::string& error) { OnShowFailed({}, {.networkErrorInfo = error}); }),
            .clicked = MainThreadDispatcher::Relay(*this, [this] { OnClicked({}); }),
            .paid = MainThreadDispatcher::Relay(*this, &DirectAds::OnPaid),
            .earnedReward = ThroughExecutor(*this, &DirectAds::OnRewarded),
        });
    }

    void OnPaid(const DirectAdValue& value) {
        DirectNetworkManager::OnAdsRevenue().Raise(adFormat, value, id, position);
    }

    // The caller's callback comes last, after the next ad has been requested and the controller
    // has been told that the ad is gone.
    void EndShow(AdAction callback) final {
        LoadAds();
        IAAController::Instance().HideAdsAction();
        callback();
    }

    void DestroyAd() {
        // Empties the member before destroying the ad, so a second call, such as the destructor's,
        // finds nothing left to destroy.
        if (const auto ad = std::exchange(instance, nullptr)) ad->Destroy();
    }

    const DirectFormat sdkFormat;
    const std::string id;
    std::shared_ptr<IDirectAd> instance;
};

// An app-open ad goes stale, and is then thrown away for a new one.
class DirectAppOpenAds final : public DirectAds {
public:
    DirectAppOpenAds(std::string unit, std::string platform)
        : DirectAds(AdFormat::AppOpen, DirectFormat::AppOpen, std::move(unit), std::move(platform)) {}

    // Refuses a stale ad and starts loading another, so the caller gets false and has to ask again
    // later. The limit is 14400 s: an ad loaded at 1000 is refused from 15400 on. The status is
    // tested first because loadedAt is 0 until something has loaded, which would look like a very
    // old ad.
    bool ShowAds(AdAction callback, std::string placement, AdAction reward) override {
        constexpr double kShelfLife = 4 * 60 * 60;
        if (adStatus == AdsStatus::READY && Os().UnixTime() - loadedAt >= kShelfLife) {
            adStatus = AdsStatus::NONE;
            LoadAds();
            return false;
        }
        return DirectAds::ShowAds(std::move(callback), std::move(placement), std::move(reward));
    }
};

class DirectBannerAds final : public BannerAdSlot {
public:
    DirectBannerAds(std::string unit, int priority, std::string platform)
        : BannerAdSlot(priority, std::move(platform)), id(std::move(unit)) {
        // Until this delayed call has run there is no view, and ShowBanner returns false.
        MainThreadDispatcher::RunOnMainThread(Bind(*this, &DirectBannerAds::CreateBannerView),
                                              kCreationDelay);
    }

    bool ShowBanner(int priority) override { return view && BannerAdSlot::ShowBanner(priority); }

private:
    void CreateBannerView() {
        // With banners switched off in the configuration the view is never made, so ShowBanner
        // keeps returning false.
        if (!IAAController::Instance().baseConfig->IsInitializationBanner()) return;
        IDirectBannerView::Handlers handlers{
            .loaded = ThroughExecutor(*this, [this] { OnLoaded({}); }),
            .loadFailed = ThroughExecutor(
                *this, [this](const std::string& error) { OnLoadFailed({.networkErrorInfo = error}); }),
            .clicked = MainThreadDispatcher::Relay(*this, [this] { OnClicked({}); }),
            .paid = MainThreadDispatcher::Relay(*this, &DirectBannerAds::OnPaid),
        };
        view = Sdk().CreateBannerView(id, Sdk().AnchoredAdaptiveBannerSize(), std::move(handlers));
        // Left alone it would show on loading: before the game has started, and on top of another network's.
        view->SetVisible(false);
        LoadAds();
        // Only the banner of priority 0 asks to be shown by itself; others wait for a request.
        if (adPriority == 0) IAAController::ShowBanner(0);
    }

    void SendRequest() override {
        constexpr std::string_view kVietnamese = "vi";
        DirectAdRequest request;
        // Asks for a collapsible banner in every device language except "vi".
        if (Os().Language() != kVietnamese) request.extras["collapsible"] = "bottom";
        view->Load(request);
    }

    void SetVisible(bool visible) override {
        if (view) view->SetVisible(visible);
    }

    void OnPaid(const DirectAdValue& value) {
        // A banner has no placement, so that field stays empty.
        DirectNetworkManager::OnAdsRevenue().Raise(adFormat, value, id, "");
    }

    const std::string id;
    std::unique_ptr<IDirectBannerView> view;
};

}  // namespace

DirectNetworkManager::RevenueEvent& DirectNetworkManager::OnAdsRevenue() {
    // The local type gives this event an identity of its own, so Shared does not mix it up with
    // another event of the same signature.
    struct Revenue : RevenueEvent {};
    return Shared<Revenue>();
}

void DirectNetworkManager::StartSdk() {
    // The slots wait for the SDK's report, since constructing them already sends requests.
    Sdk().Initialize(MainThreadDispatcher::Relay(*this, &DirectNetworkManager::CreateSlots));
}

void DirectNetworkManager::CreateSlots() {
    if (useAppOpenAds) appOpenAds = std::make_unique<DirectAppOpenAds>(m_AdIdOpenApp, adPlatform);
    if (useInterstitialAds)
        interstitialAds = std::make_unique<DirectAds>(AdFormat::Interstitial, DirectFormat::Interstitial,
                                                      m_AdIdInterstitial, adPlatform);
    if (useRewardsAds)
        rewardAds =
            std::make_unique<DirectAds>(AdFormat::Reward, DirectFormat::Rewarded, m_AdIdRewarded, adPlatform);
    // A negative priority means no banner.
    if (bannerPriority >= 0)
        banner = std::make_unique<DirectBannerAds>(m_AdIdBanner, bannerPriority, adPlatform);
}

}  // namespace mm
