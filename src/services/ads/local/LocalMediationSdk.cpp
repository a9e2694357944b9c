/*
 * Translates the calls and events of the mediation interface to and from one LocalAdSource. Load
 * and Show share loadedUnits, which holds the units with an ad ready, while banners are kept by
 * unit. HandlersFor turns each outcome into a report for the subscribers of that format and event,
 * so subscribe before loading, showing or creating a banner.
 */
#include "services/ads/local/LocalMediationSdk.h"

#include "services/overlay/BannerStrip.h"

namespace mm {

using enum MediationEvent;

void LocalMediationSdk::Subscribe(MediationFormat format, MediationEvent event, Handler handler) {
    subscribers.emplace(std::pair(format, event), std::move(handler));
}

void LocalMediationSdk::Initialize() {
    // A handler subscribed after this call is not told.
    for (const auto& handler : initialized)
        source.ReportLater(handler);
}

void LocalMediationSdk::Load(MediationFormat format, const std::string& unit) {
    // The unit counts as loaded at once, before the Loaded event goes out.
    if (source.Load(unit, HandlersFor(format, unit, LoadFailed))) loadedUnits.insert(unit);
}

void LocalMediationSdk::Show(MediationFormat format, const std::string& unit) {
    // Erasing both tests for the ad and spends it: a second Show without a new load finds nothing
    // to erase and raises DisplayFailed.
    source.Show(loadedUnits.erase(unit) > 0, format == MediationFormat::Rewarded,
                HandlersFor(format, unit, DisplayFailed));
}

void LocalMediationSdk::CreateBanner(const std::string& unit) {
    // Creating a banner for a unit that has one changes nothing and starts no second load.
    const auto [banner, isNew] =
        banners.try_emplace(unit, source, unit, HandlersFor(MediationFormat::Banner, unit, LoadFailed));
    if (isNew) banner->second.Load();
}

void LocalMediationSdk::StartBannerAutoRefresh(const std::string& unit) {
    if (banners.contains(unit)) banners.at(unit).StartAutoRefresh();
}

void LocalMediationSdk::SetBannerVisible(const std::string& unit, bool visible) {
    if (banners.contains(unit)) banners.at(unit).SetVisible(visible);
}

float LocalMediationSdk::AdaptiveBannerHeight(float width) const {
    return BannerStrip::AdaptiveHeight(width);
}

// `failure` says what the source's single `failed` handler means here: LoadFailed for loads and
// banners, DisplayFailed for shows.
LocalAdSource::Handlers LocalMediationSdk::HandlersFor(MediationFormat format, const std::string& unit,
                                                       MediationEvent failure) const {
    // The handlers run on the other thread, so they take a copy of the subscribers along.
    const auto raise = [format, subscribers = std::make_shared<const decltype(subscribers)>(subscribers)](
                           MediationEvent event, const MediationReport& report) {
        const auto [first, last] = subscribers->equal_range({format, event});
        std::for_each(first, last, [&](const auto& subscriber) { subscriber.second(report); });
    };
    const MediationAdInfo ad{
        .adUnitId = unit, .networkName = "Placeholder", .networkPlacement = "placeholder-" + unit};
    // Capturing by reference works because `plain` is used only within this call; bind_front
    // stores its own copies of `raise` and the report.
    const auto plain = [&](MediationEvent event) {
        return std::bind_front(raise, event, MediationReport{ad});
    };
    return {
        .loaded = plain(Loaded),
        .clicked = plain(Clicked),
        .earned = plain(RewardReceived),
        .closed = plain(Hidden),
        .failed =
            [=](std::string message) {
                // The source's message, such as "No fill", goes into networkErrorMessage;
                // errorMessage is the same for every failure.
                raise(failure, {ad, "No network could serve the ad", std::move(message)});
            },
        .paid =
            [raise, ad](double dollars) {
                MediationReport report{ad};
                // Only this event carries revenue; the other reports leave it at 0.
                report.ad.revenue = dollars;
                raise(RevenuePaid, report);
            },
    };
}

}  // namespace mm
