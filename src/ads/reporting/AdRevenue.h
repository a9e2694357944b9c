#pragma once

#include "services/ads/DirectAdsSdk.h"
#include "services/ads/MediationSdk.h"

// What an impression earned: added to the installation's total and sent to the analytics and attribution
// SDKs, whether or not the tracker is ready.
namespace mm::AdRevenue {

inline constexpr const char* kTotalKey = "Total_Revenue";

void ImpressionSuccessEvent(const MediationAdInfo& ad, const std::string& format,
                            const std::string& placement);
void ImpressionSuccessEventDirect(const std::string& format, const DirectAdValue& value,
                                  const std::string& unit, const std::string& placement);

}  // namespace mm::AdRevenue
