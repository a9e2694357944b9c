/*
 * Flattens an ad revenue record into named parameters and writes them to the shared journal as one
 * line.
 */
#include "services/attribution/AttributionSdk.h"

#include <vector>

#include "engine/core/Shared.h"
#include "services/analytics/AnalyticsJournal.h"

namespace mm {

void LocalAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& record) {
    std::vector<AnalyticsParameter> parameters{{"revenue", record.revenue},
                                               {"currency", record.currency},
                                               {"network", record.network},
                                               {"unit", record.unit},
                                               {"placement", record.placement}};
    // Equality covers both the name and the value, so this can remove the network entry alone; the
    // other fields are written whatever they hold.
    std::erase(parameters, AnalyticsParameter{"network", ""});
    Shared<AnalyticsJournal>().Write("revenue", record.source, parameters);
}

}  // namespace mm
