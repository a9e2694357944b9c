#pragma once

#include "services/analytics/AnalyticsJournal.h"

namespace mm {

// Sends nothing: all that it is given goes into the AnalyticsJournal, logged exceptions as crash reports.
// The setting "analytics.dependencyCheck" decides how its start-up goes.
class LocalAnalyticsSdk final : public Object, public IAnalyticsSdk {
public:
    enum class Behaviour { Succeed, Fail, Stall, Throw };
    BOOST_DESCRIBE_NESTED_ENUM(Behaviour, Succeed, Fail, Stall, Throw)

    LocalAnalyticsSdk();
    ~LocalAnalyticsSdk() override;

    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetCrashReportCollectionEnabled(bool enabled) override;

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }
    void Report(std::string_view kind, std::string_view message) override;

private:
    Behaviour dependencyCheck;
    AnalyticsJournal& journal;
    bool isCollecting = true;
};

}  // namespace mm
