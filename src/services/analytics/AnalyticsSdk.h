#pragma once

#include <boost/describe/enum.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/task/Task.h"

namespace mm {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableMissing)

// What the game needs of an analytics and crash-report SDK. The launch's one is Shared<IAnalyticsSdk>().
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // Start-up.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashReportCollectionEnabled(bool enabled) = 0;

    // Reporting. An event without parameters is sent by its name alone.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    // A non-fatal crash report.
    virtual void Report(std::string_view kind, std::string_view message) = 0;
};

}  // namespace mm
