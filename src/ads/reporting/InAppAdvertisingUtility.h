#pragma once

#include "ads/AdEvents.h"

// Each step of an ad's life as an "ad_track" event.
namespace mm::InAppAdvertisingUtility {

void TrackingAdsRequest(const AdContent& ad);
void TrackingAdsLoaded(const AdContent& ad);
void TrackingAdsLoadFail(const AdErrorContent& failure);
void TrackingAdsShow(const AdContent& ad);
void TrackingAdsShowFail(const AdDisplayFailContent& failure);
void TrackingAdsClick(const AdContent& ad);

std::string GetStatusInternet();
// The first 99 characters, which is what a parameter may hold.
std::string GetErrorString(std::string text);

}  // namespace mm::InAppAdvertisingUtility
