/*
 * Lets several banners compete for one place. Every end of a load, whether raised by the banner or
 * declared by Update after a timeout, goes through OnLoadEnded, which clears that banner's
 * deadline. If a priority has been requested, it then compares all the banners, shows the best and
 * hides the others.
 */
#include "ads/mediation/MediationBannerHandle.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace mm {
namespace {

constexpr double kLoadTimeOut = 30;
constexpr int kFramesBetweenChecks = 5;

}  // namespace

void BaseMediationBanner::SetTimeOut() {
    timeOut = Time::Now() + kLoadTimeOut;
}

MediationBannerHandle& MediationBannerHandle::Initialization(std::vector<Ref<BaseMediationBanner>> banners) {
    auto& handle =
        Shared<World>().Persistent().AddChild("MediationBannerHandle").Add<MediationBannerHandle>();
    handle.banners = std::move(banners);
    for (const auto& banner : handle.banners)
        banner->OnLoadEnded.Subscribe(handle, [&handle, banner] { handle.OnLoadEnded(*banner); });
    return handle;
}

void MediationBannerHandle::HideBanner() {
    // Cleared so that a load ending later does not bring a banner back.
    priority.reset();
    for (const auto& banner : banners)
        banner->HideBanner();
}

void MediationBannerHandle::Update() {
    // Deadlines are checked only while a banner is wanted, and only on every fifth frame.
    if (!priority || Time::Frame() % kFramesBetweenChecks != 0) return;
    for (const auto& banner : banners)
        if (banner->timeOut && Time::Now() > *banner->timeOut) OnLoadEnded(*banner);
}

void MediationBannerHandle::OnLoadEnded(BaseMediationBanner& ended) {
    ended.timeOut.reset();
    if (!priority) return;

    Ref<BaseMediationBanner> best;
    // Revenue must exceed 0 to win, and a tie keeps the earlier banner: of 0, 1.2 and 1.2 the
    // second is shown. If none qualifies, all are hidden.
    for (const auto& banner : banners)
        if (banner->GetStatus() == AdsStatus::READY && banner->GetRev() > (best ? best->GetRev() : 0))
            best = banner;
    for (const auto& banner : banners) {
        if (banner == best)
            banner->ShowBanner(*priority);
        else
            banner->HideBanner();
    }
}

}  // namespace mm
