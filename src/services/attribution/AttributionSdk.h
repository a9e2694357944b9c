#pragma once

#include <string>

namespace mm {

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// What the game needs of an attribution SDK. The launch's one is Shared<IAttributionSdk>().
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
};

// Sends nothing: each record is a "revenue" line in the AnalyticsJournal, named for its source.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    void TrackAdRevenue(const AttributionAdRevenue& record) override;
};

}  // namespace mm
