/*
 * Records analytics calls as lines of text, so that a test can compare them. Events, user
 * properties and the user id share one list in the order of the calls, and Take empties it.
 * Collection switches and reports leave no line.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "services/analytics/AnalyticsSdk.h"

namespace mm {

// An analytics SDK that keeps what it is given, as "event a=1 b=2" and "property: value".
class RecordingAnalytics final : public IAnalyticsSdk {
public:
    // Returns the concrete type, because Take is not part of the interface that other code sees.
    static RecordingAnalytics& Install() { return Provide<IAnalyticsSdk, RecordingAnalytics>(); }

    // What came in since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Awaits nothing itself, so the check has no delay and no failure.
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetCrashReportCollectionEnabled(bool) override {}

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The reference holds only while no other line is added. An event without parameters is
        // just its name.
        std::string& line = lines.emplace_back(name);
        for (const AnalyticsParameter& parameter : parameters)
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        lines.push_back(fmt::format("{}: {}", name, value));
    }
    void Report(std::string_view, std::string_view) override {}
    // An id of 7 is kept as "user id: 7".
    void SetUserId(std::string_view id) override { SetUserProperty("user id", id); }

private:
    std::vector<std::string> lines;
};

}  // namespace mm
