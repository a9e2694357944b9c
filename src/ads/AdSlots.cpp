/*
 * Carries an ad slot through loading, showing and loading again, and tells the rest of the game
 * about each change through the shared events. LoadAds sends a request, and the network's report
 * comes back as OnLoaded or OnLoadFailed. A full-screen slot that is ready can be shown; OnClosed
 * or OnShowFailed then ends the show and schedules the next load. The status decides which of
 * these steps may run, so it is set before any call that depends on it.
 */
#include "ads/AdSlots.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "ads/IAAController.h"
#include "ads/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"

namespace mm {

// Must list the same names as the enum: a status missing here would appear as an empty string in
// the debug table.
BOOST_DESCRIBE_ENUM(AdsStatus, NONE, LOADING, READY, SHOWING, WAIT_LOADING, LOAD_FAILED, FAILED_TO_DISPLAY,
                    HIDING)

namespace {

InAppAdvertisingEvent& Events() {
    return Shared<InAppAdvertisingEvent>();
}

}  // namespace

AdSlot::AdSlot(AdFormat format, std::string platform)
    : adFormat(IAAController::GetAdFormatString(format)), adPlatform(std::move(platform)) {}

std::string_view AdSlot::StatusName() const {
    return boost::describe::enum_to_string(adStatus, "");
}

std::string AdSlot::Summary() const {
    return fmt::format("{} [{}]", StatusName(), loadingTime);
}

AdContent AdSlot::Content(const AdOrigin& origin) const {
    return {adFormat, adPlatform, origin.adSource, origin.adUnitName};
}

void AdSlot::RaiseLoadFailure(const AdFault& fault) const {
    Events().OnAdsFailToLoad.Raise({adFormat, adPlatform, fault.mediationErrorInfo, fault.networkErrorInfo});
}

void AdSlot::RaiseDisplayFailure(const AdOrigin& origin, const AdFault& fault) const {
    Events().OnAdsDisplayFail.Raise({adFormat, adPlatform, origin.adSource, origin.adUnitName,
                                     fault.mediationErrorInfo, fault.networkErrorInfo, position});
}

void AdSlot::LoadAds() {
    // Several delayed calls can be pending at once. The first to send a request sets LOADING, and
    // the others stop here.
    if (adStatus == AdsStatus::LOADING || adStatus == AdsStatus::READY) return;
    if (!Os().IsNetworkReachable()) return DelayLoadAds(IAAController::Instance().GetTimeRequestInternet());
    // Set before the request, so that a report which arrives from inside SendRequest is not
    // overwritten.
    adStatus = AdsStatus::LOADING;
    SendRequest();
    Events().OnLoadingAds.Raise(Content());
}

void AdSlot::DelayLoadAds(float seconds) {
    if (adStatus == AdsStatus::LOADING) return;
    adStatus = AdsStatus::WAIT_LOADING;
    // LoadAds is virtual, so a delayed call also runs the override of the derived slot.
    MainThreadDispatcher::RunOnMainThread(Bind(*this, &AdSlot::LoadAds), seconds);
}

FullScreenAdSlot::FullScreenAdSlot(AdFormat format, std::string platform)
    : AdSlot(format, std::move(platform)), isRewarded(format == AdFormat::Reward) {}

void FullScreenAdSlot::LoadAds() {
    // Counts attempts, including those that the base method turns away; a banner counts finished
    // loads instead.
    ++loadingTime;
    AdSlot::LoadAds();
}

void FullScreenAdSlot::OnLoaded(const AdOrigin& origin) {
    adStatus = AdsStatus::READY;
    retryAttempt = 0;
    Events().OnAdsLoaded.Raise(Content(origin));
}

void FullScreenAdSlot::OnLoadFailed(const AdFault& fault) {
    // The status has to leave LOADING first, or DelayLoadAds would return without scheduling the
    // retry.
    adStatus = AdsStatus::LOAD_FAILED;
    DelayLoadAds(NextRetryDelay());
    RaiseLoadFailure(fault);
}

float FullScreenAdSlot::NextRetryDelay() {
    constexpr int kMostDoublings = 6;
    // The first failure gives 2 seconds, the sixth gives 64, and later ones stay at 64 until a
    // load succeeds and resets the count.
    retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
    return static_cast<float>(1 << retryAttempt);
}

bool FullScreenAdSlot::ShowAds(AdAction callback, std::string placement, AdAction reward) {
    // On false the callbacks are dropped without being run, so the caller has to go on by itself.
    if (adStatus != AdsStatus::READY) return false;
    adStatus = AdsStatus::SHOWING;
    callbackOnShowAds = std::move(callback);
    rewardCallback = std::move(reward);
    position = std::move(placement);
    const AdAction present = Bind(*this, &FullScreenAdSlot::Present);
    if (isRewarded)
        IAAController::Instance().OpenAdsNoShield(present);
    else
        IAAController::Instance().OpenAds(present);
    return true;
}

void FullScreenAdSlot::OnRewarded() {
    // The exchange empties the field before the reward runs, so a repeated report pays nothing
    // more. Closing does not clear it, so a reward reported after the close is still paid, unless
    // a new show has replaced it.
    if (const AdAction reward = std::exchange(rewardCallback, nullptr)) Guarded(reward);
    Events().OnEarnReward.Raise({.adPlatform = adPlatform, .placement = position});
}

void FullScreenAdSlot::OnClosed(const AdOrigin& origin) {
    adStatus = AdsStatus::HIDING;
    EndShow(TakeCallback());
    Events().OnAdsDisplay.Raise({adFormat, adPlatform, origin.adSource, origin.adUnitName, position});
}

void FullScreenAdSlot::OnShowFailed(const AdOrigin& origin, const AdFault& fault) {
    adStatus = AdsStatus::FAILED_TO_DISPLAY;
    EndShow(TakeCallback());
    RaiseDisplayFailure(origin, fault);
}

void FullScreenAdSlot::OnClicked(const AdOrigin& origin) {
    Events().OnAdsClick.Raise({adFormat, adPlatform, origin.adSource, origin.adUnitName, position});
}

void FullScreenAdSlot::EndShow(AdAction callback) {
    // This turns the status set by the caller into WAIT_LOADING.
    DelayLoadAds(kReloadDelay);
    IAAController::Instance().HideAds(std::move(callback));
}

// What the game's callback throws must not keep the shield up or the slot from going on.
AdAction FullScreenAdSlot::TakeCallback() {
    // The callback leaves the slot now, not when the returned action runs, so a second closing
    // report finds nothing to call. An empty callback is allowed.
    return [callback = std::exchange(callbackOnShowAds, nullptr)] {
        if (callback) Guarded(callback);
    };
}

BannerAdSlot::BannerAdSlot(int priority, std::string platform)
    : AdSlot(AdFormat::Banner, std::move(platform)), adPriority(priority) {}

bool BannerAdSlot::ShowBanner(int priority) {
    SetVisible(priority == adPriority);
    return priority == adPriority;
}

void BannerAdSlot::OnLoaded(const AdOrigin& origin) {
    adStatus = AdsStatus::READY;
    ++loadingTime;
    Events().OnAdsLoaded.Raise(Content(origin));
    Events().OnAdsDisplay.Raise(Content(origin));
}

void BannerAdSlot::OnLoadFailed(const AdFault& fault) {
    adStatus = AdsStatus::LOAD_FAILED;
    RaiseLoadFailure(fault);
    RaiseDisplayFailure({}, fault);
}

void BannerAdSlot::OnClicked(const AdOrigin& origin) {
    IAAController::Instance().IgnoreAdReturn();
    Events().OnAdsClick.Raise(Content(origin));
}

}  // namespace mm
