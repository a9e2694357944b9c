/*
 * Books what an impression earned in three places: a running total in the preferences, the
 * analytics events and the attribution SDK. Mediated ads bring their revenue in dollars, while
 * direct ads bring it in millionths and are converted first. Both paths add to the same total, but
 * only the mediated one may also send the plain "ad_impression" event.
 */
#include "ads/reporting/AdRevenue.h"

#include "engine/prefs/Preferences.h"
#include "model/save/UserData.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/attribution/AttributionSdk.h"

namespace mm::AdRevenue {
namespace {

void AddToTotal(double dollars) {
    Prefs().SetFloat(kTotalKey, Prefs().GetFloat(kTotalKey) + static_cast<float>(dollars));
}

// The direct network reports its mediated impressions to analytics itself, except for those that it won by
// bidding.
bool IsReportedByItsNetwork(const MediationAdInfo& ad) {
    const RemoteRecord& remote = Shared<RemoteData>().Value();
    // Without a bidding list no placement counts as a bid, and the network's name alone decides.
    const bool isBid =
        remote.idAdMobBidding && std::ranges::count(*remote.idAdMobBidding, ad.networkPlacement) > 0;
    return std::ranges::count(remote.networkAdMob, ad.networkName) > 0 && !isBid;
}

}  // namespace

void ImpressionSuccessEvent(const MediationAdInfo& ad, const std::string& format,
                            const std::string& placement) {
    AddToTotal(ad.revenue);
    const AnalyticsParameter parameters[] = {
        {"ad_platform", "Applovin"},    {"ad_unit", ad.adUnitId}, {"ad_format", format},
        {"ad_network", ad.networkName}, {"currency", "usd"},      {"value", ad.revenue},
        {"placement", placement},
    };
    Shared<IAnalyticsSdk>().LogEvent("paid_ad_impression", parameters);
    // An impression that its network reports itself would be counted twice under this name. The
    // "paid_ad_impression" above goes out for both kinds.
    if (!IsReportedByItsNetwork(ad)) Shared<IAnalyticsSdk>().LogEvent("ad_impression", parameters);
    Shared<IAttributionSdk>().TrackAdRevenue({.source = "applovin_max_sdk",
                                              .revenue = ad.revenue,
                                              .currency = "USD",
                                              .network = ad.networkName,
                                              .unit = ad.adUnitId,
                                              .placement = ad.placement});
}

void ImpressionSuccessEventDirect(const std::string& format, const DirectAdValue& value,
                                  const std::string& unit, const std::string& placement) {
    // The cast comes before the division, so that an amount below one dollar keeps its fraction:
    // 2500 micros make 0.0025 dollars.
    const double dollars = static_cast<double>(value.micros) / DirectAdValue::kMicrosPerDollar;
    AddToTotal(dollars);
    const AnalyticsParameter parameters[] = {
        {"currency", "usd"},
        {"value", dollars},
        {"ad_platform", "admob"},
        {"ad_format", format},
        {"precision", value.precision},
        {"ad_unit_name", unit},
        {"placement", placement},
    };
    Shared<IAnalyticsSdk>().LogEvent("paid_ad_impression", parameters);
    Shared<IAttributionSdk>().TrackAdRevenue(
        {.source = "admob_sdk", .revenue = dollars, .currency = "usd", .unit = unit, .placement = format});
}

}  // namespace mm::AdRevenue
