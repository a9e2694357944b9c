/*
 * Turns the mediation SDK's reports into slot events for full-screen ads and banners. The SDK
 * delivers reports by format, so each slot subscribes to its format and then loads after a delay.
 * The waterfall slot overrides the report handler, the request and the retry delay to move from
 * unit to unit, and leaves the rest to MediationAds. Requests and shows name a unit, which for the
 * waterfall can change with each load.
 */
#include "ads/mediation/MediationSlots.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "ads/MainThreadDispatcher.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"

namespace mm {
namespace {

using enum MediationEvent;

constexpr float kRewardDelay = 0.05f;
constexpr float kNextFloorDelay = 0.5f;

IMediationSdk& Sdk() {
    return Shared<IMediationSdk>();
}

AdOrigin OriginOf(const MediationReport& report) {
    return {report.ad.networkName, report.ad.adUnitId};
}

AdFault FaultOf(const MediationReport& report) {
    return {.mediationErrorInfo = report.networkErrorMessage, .networkErrorInfo = report.errorMessage};
}

}  // namespace

// Subscribes before the first load is scheduled, so none of its reports are missed. The handlers
// call the virtual OnReport only later, when a derived slot is complete and its override applies.
MediationAds::MediationAds(AdFormat format, std::string unit, std::string platform, float firstLoadDelay)
    : FullScreenAdSlot(format, std::move(platform)),
      sdkFormat(format == AdFormat::Reward ? MediationFormat::Rewarded : MediationFormat::Interstitial),
      adId(std::move(unit)) {
    for (MediationEvent event :
         {Loaded, LoadFailed, DisplayFailed, Hidden, Clicked, RewardReceived, RevenuePaid}) {
        const auto handle = [this, event](const MediationReport& report) { OnReport(event, report); };
        // Only the reward is held back, by 0.05 s, so OnClosed may run before OnRewarded.
        const auto delay = event == RewardReceived ? std::optional(kRewardDelay) : std::nullopt;
        Sdk().Subscribe(sdkFormat, event, MainThreadDispatcher::Relay(*this, handle, delay));
    }
    DelayLoadAds(firstLoadDelay);
}

void MediationAds::OnReport(MediationEvent event, const MediationReport& report) {
    switch (event) {
        case Loaded: return OnLoaded(OriginOf(report));
        case LoadFailed: return OnLoadFailed(FaultOf(report));
        case DisplayFailed: return OnShowFailed(OriginOf(report), FaultOf(report));
        case Hidden: return OnClosed(OriginOf(report));
        case Clicked: return OnClicked(OriginOf(report));
        case RewardReceived: return OnRewarded();
        case RevenuePaid: return Shared<MediationRevenue>().OnAdsRevenue.Raise(report.ad, adFormat, position);
    }
}

void MediationAds::SendRequest() {
    Sdk().Load(sdkFormat, adId);
}

void MediationAds::Present() {
    Sdk().Show(sdkFormat, adId);
}

// The base is initialized before the member, so the first unit is read from the parameter before
// the list is moved away. An empty list makes at() throw.
MediationFloorInterstitialAds::MediationFloorInterstitialAds(std::vector<std::string> units,
                                                             std::string platform, float firstLoadDelay)
    : MediationAds(AdFormat::Interstitial, units.at(0), std::move(platform), firstLoadDelay),
      units(std::move(units)) {}

std::string MediationFloorInterstitialAds::Summary() const {
    return fmt::format("{}[{}] [{}]", StatusName(), floor, loadingTime);
}

void MediationFloorInterstitialAds::OnReport(MediationEvent event, const MediationReport& report) {
    // Reports come for every interstitial unit, including those of another adapter on the same
    // SDK, so units outside this waterfall are ignored.
    if (std::ranges::find(units, report.ad.adUnitId) == units.end()) return;
    if (event == Loaded) {
        // Remembers the unit that filled, because Present shows adId, and sends the next search
        // back to the top. Both happen before the base class announces the ad.
        floor = 0;
        adId = report.ad.adUnitId;
    }
    MediationAds::OnReport(event, report);
}

void MediationFloorInterstitialAds::SendRequest() {
    // Requests the floor being tried, while adId still names the last unit that filled.
    Sdk().Load(sdkFormat, units[floor]);
}

// Moves on to the next unit after a failure. With three units, failures at floors 0 and 1 lead to
// floors 1 and 2 after 0.5 s each; a failure at floor 2 wraps to 0 and uses the base class's
// delay.
float MediationFloorInterstitialAds::NextRetryDelay() {
    floor = (floor + 1) % units.size();
    return floor == 0 ? MediationAds::NextRetryDelay() : kNextFloorDelay;
}

MediationBannerAds::MediationBannerAds(std::string unit, int priority, std::string platform)
    : BannerAdSlot(priority, std::move(platform)), adId(std::move(unit)) {
    const auto on = [this](MediationEvent event, auto handle) {
        Sdk().Subscribe(MediationFormat::Banner, event, MainThreadDispatcher::Relay(*this, handle));
    };
    on(Loaded, [this](const MediationReport& report) { OnLoaded(OriginOf(report)); });
    on(LoadFailed, [this](const MediationReport& report) { OnLoadFailed(FaultOf(report)); });
    on(Clicked, [this](const MediationReport& report) { OnClicked(OriginOf(report)); });
    on(RevenuePaid, [this](const MediationReport& report) {
        Shared<MediationRevenue>().OnAdsRevenue.Raise(report.ad, adFormat, "");
    });
    MainThreadDispatcher::RunOnMainThread(Bind(*this, &MediationBannerAds::TryInitBanner), kCreationDelay);
}

// Calls itself again after the controller's interval for as long as the network is unreachable,
// and shows a failed load meanwhile. If the configuration switches banners off, it stops without
// another try.
void MediationBannerAds::TryInitBanner() {
    const IAAController& controller = IAAController::Instance();
    if (!controller.baseConfig->IsInitializationBanner()) return;
    if (!Os().IsNetworkReachable()) {
        adStatus = AdsStatus::LOAD_FAILED;
        MainThreadDispatcher::RunOnMainThread(Bind(*this, &MediationBannerAds::TryInitBanner),
                                              controller.GetTimeRequestInternet());
        return;
    }
    // Any other banner loads unannounced and waits until its priority is asked for.
    if (adPriority != 0) return SendRequest();
    // The banner of priority 0 goes through LoadAds and then asks to be shown.
    LoadAds();
    IAAController::ShowBanner(0);
}

void MediationBannerAds::SendRequest() {
    Sdk().CreateBanner(adId);
    Sdk().SetExtraParameter(adId, "adaptive_banner", "true");
    Sdk().SetBannerBackgroundColor(adId, kClear);
    // Started last, once the banner exists and its width and background are set.
    Sdk().StartBannerAutoRefresh(adId);
}

void MediationBannerAds::SetVisible(bool visible) {
    Sdk().SetBannerVisible(adId, visible);
}

}  // namespace mm
