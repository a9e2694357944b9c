/*
 * Turns the steps of an ad, from the request to the click, into tracker events of one shape. The
 * public functions differ in the step they name and in how much of the ad they pass on, and Track
 * fills the event from that. Error texts are shortened on the way, and the network state is read
 * when the event is sent.
 */
#include "ads/reporting/InAppAdvertisingUtility.h"

#include "engine/device/Devices.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm::InAppAdvertisingUtility {
namespace {

using Step = Feature_AD_TRACK::ACTION_NAME;

void Track(Step step, const AdContent& ad, const std::string& mediationError = {},
           const std::string& networkError = {}) {
    TrackerManager::LogEvent(Feature_AD_TRACK{
        .action_name = step,
        .mediation_error_info = GetErrorString(mediationError),
        .ad_format = ad.adFormat,
        .status_internet = GetStatusInternet(),
        .ad_unit_name = ad.adUnitName,
        .ad_platform = ad.adPlatform,
        .placement = ad.placement,
        .network_error_info = GetErrorString(networkError),
        .ad_source = ad.adSource,
    });
}

}  // namespace

void TrackingAdsRequest(const AdContent& ad) {
    Track(Step::_request, {ad.adFormat, ad.adPlatform});
}

void TrackingAdsLoaded(const AdContent& ad) {
    // The placement is left out here, even if the caller has set it; it is reported from the show
    // on.
    Track(Step::_load, {ad.adFormat, ad.adPlatform, ad.adSource, ad.adUnitName});
}

void TrackingAdsLoadFail(const AdErrorContent& failure) {
    Track(Step::_load_fail, {failure.adFormat, failure.adPlatform}, failure.mediationErrorInfo,
          failure.networkErrorInfo);
}

void TrackingAdsShow(const AdContent& ad) {
    Track(Step::_show, ad);
}

void TrackingAdsShowFail(const AdDisplayFailContent& failure) {
    Track(Step::_show_fail,
          {failure.adFormat, failure.adPlatform, failure.adSource, failure.adUnitName, failure.placement},
          failure.mediationErrorInfo, failure.networkErrorInfo);
}

void TrackingAdsClick(const AdContent& ad) {
    Track(Step::_click, ad);
}

std::string GetStatusInternet() {
    return Os().IsNetworkReachable() ? "_1" : "_0";
}

std::string GetErrorString(std::string text) {
    constexpr int kMostCharacters = 99;
    int characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
        // counted. The cut falls on the first byte of the 100th character and never splits one:
        // 120 plain letters become 99, while 99 letters of two bytes each keep all 198 bytes.
        const bool startsCharacter = (text[at] & 0xc0) != 0x80;
        if (startsCharacter && ++characters > kMostCharacters) text.resize(at);
    }
    return text;
}

}  // namespace mm::InAppAdvertisingUtility
