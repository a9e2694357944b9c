/*
 * Simulates an ad network from the settings: it decides at once whether a load or a show succeeds,
 * then posts the outcome to the report thread. Load only answers and reports, so the caller must
 * remember the result and pass it to Show as isLoaded. LocalBanner builds on the same source and
 * adds a strip, whose visibility and payment both go through UpdateStrip.
 */
#include "services/ads/local/LocalAdSource.h"

#include "engine/Engine.h"
#include "engine/assets/Settings.h"
#include "engine/core/Shared.h"
#include "services/overlay/AdCard.h"
#include "services/overlay/BannerStrip.h"
#include "services/overlay/LocalToast.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(LocalAdSettings, (), (fill, unfilledUnits, delay, failToShow, revenue, consentRequired))

namespace {

constexpr const char* kNoConnection = "No connection";
constexpr double kBannerShareOfRevenue = 1.0 / 20;
constexpr double kBannerRefreshInterval = 60;

const LocalAdSettings& Behaviour() {
    return Shared<LocalAdSettings>();
}

}  // namespace

LocalAdSettings::LocalAdSettings() {
    const Json json = Settings()["localAds"];
    Read(json, *this);
    json["delay"].Require(delay >= 0, "must not be below 0");
    json["revenue"].Require(revenue >= 0 && revenue <= 1000, "must be from 0 to 1000");
}

LocalAdSource::LocalAdSource(std::string name)
    : name(std::move(name)), thread(Engine::Current().Options().repeatable) {}

void LocalAdSource::ReportLater(std::function<void()> report) {
    thread.Post(std::move(report), Behaviour().delay);
}

bool LocalAdSource::Load(const std::string& unit, const Handlers& handlers) {
    const bool online = Os().IsNetworkReachable();
    const bool fills = online && Behaviour().fill && std::ranges::count(Behaviour().unfilledUnits, unit) == 0;
    if (fills)
        ReportLater(handlers.loaded);
    else if (handlers.failed)
        ReportLater(std::bind_front(handlers.failed, online ? "No fill" : kNoConnection));
    // The answer is known before the delay has passed, so a caller may count the ad as loaded
    // before `loaded` is reported.
    return fills;
}

// The checks run in order and the first that fails gives the only report, so a failed show never
// reports paid or closed.
void LocalAdSource::Show(bool isLoaded, bool rewarded, const Handlers& handlers) {
    if (!isLoaded) return Report(handlers.failed, "No ad is loaded");
    if (AdCard::IsShowing()) return Report(handlers.failed, "Another ad is showing");
    // Its video is streamed, so an ad that was loaded earlier still needs the connection.
    if (!Os().IsNetworkReachable()) {
        if (rewarded) ShowLocalToast(kNoConnection);
        return Report(handlers.failed, kNoConnection);
    }
    if (Behaviour().failToShow) return Report(handlers.failed, "The ad could not be shown");

    // The handlers are copied, as the card calls back after Show has returned. The reward is
    // reported ahead of the closing.
    const auto onClosed = [this, handlers](bool earned) {
        if (earned) Report(handlers.earned);
        Report(handlers.closed);
    };
    AdCard::Show(
        {name, rewarded, Bind(*this, [this, handlers] { Report(handlers.clicked); }), Bind(*this, onClosed)});
    // Paid as soon as the card is up, without waiting for it to be closed.
    Report(handlers.paid, Behaviour().revenue);
}

LocalBanner::LocalBanner(LocalAdSource& source, std::string unit, LocalAdSource::Handlers handlers)
    : source(source),
      unit(std::move(unit)),
      handlers(std::move(handlers)),
      strip(BannerStrip::Create(Bind(*this, [this] { this->source->Report(this->handlers.clicked); }))) {}

LocalBanner::~LocalBanner() {
    if (strip) strip->Node().Destroy();
}

void LocalBanner::SetVisible(bool value) {
    visible = value;
    UpdateStrip();
}

Task<> LocalBanner::LoadOnce() {
    // A load that doesn't fill leaves hasAd as it was, so an earlier ad stays on screen.
    if (!source->Load(unit, handlers)) co_return;
    // The same delay as the report of `loaded`, so the strip appears at about that time.
    co_await RealSeconds(Behaviour().delay);
    hasAd = isUnpaid = true;
    strip->Resize();
    UpdateStrip();
}

Task<> LocalBanner::Refresh() {
    for (;;) {
        co_await RealSeconds(kBannerRefreshInterval);
        // A hidden banner skips its turn and is looked at again 60 seconds later. A load still
        // under way is left to finish, since Load would replace its task.
        if (visible && !loading.IsRunning()) Load();
    }
}

void LocalBanner::UpdateStrip() {
    strip->Node().SetActive(visible && hasAd);
    // `visible` is tested first, so an ad that loads while hidden stays unpaid until it is shown.
    // With a revenue of 2 dollars, each load then earns 0.1.
    if (visible && std::exchange(isUnpaid, false))
        source->Report(handlers.paid, Behaviour().revenue * kBannerShareOfRevenue);
}

}  // namespace mm
