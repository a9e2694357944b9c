/*
 * Plays an analytics SDK by writing to the shared journal. Events and properties are written only
 * while collection is on, as it is from the start. Crash reports do not look at that flag: they
 * come from direct calls to Report, or from the exception observer that is set on Log.
 */
#include "services/analytics/LocalAnalyticsSdk.h"

#include "engine/assets/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

namespace mm {

LocalAnalyticsSdk::LocalAnalyticsSdk()
    : dependencyCheck(Settings()["analytics"]["dependencyCheck"].As<Behaviour>()),
      journal(Shared<AnalyticsJournal>()) {}

LocalAnalyticsSdk::~LocalAnalyticsSdk() {
    // The observer captures this object, so it must not outlast it.
    Log::ObserveExceptions(nullptr);
}

Task<DependencyStatus> LocalAnalyticsSdk::CheckAndFixDependencies() {
    if (dependencyCheck == Behaviour::Throw) throw std::runtime_error("the analytics SDK could not be asked");
    co_await NextFrame();
    // Holds the task for as long as the behaviour is Stall; Succeed and Fail meet the condition at
    // once.
    co_await Until([this] { return dependencyCheck != Behaviour::Stall; });
    co_return dependencyCheck == Behaviour::Succeed ? DependencyStatus::Available
                                                    : DependencyStatus::UnavailableMissing;
}

void LocalAnalyticsSdk::SetCrashReportCollectionEnabled(bool enabled) {
    if (!enabled) return Log::ObserveExceptions(nullptr);
    Log::ObserveExceptions(
        [this](const std::exception& exception) { Report(TypeName(typeid(exception)), exception.what()); });
}

void LocalAnalyticsSdk::Report(std::string_view kind, std::string_view message) {
    // The message travels as the only parameter: kind "Timeout" with message "late" becomes
    // {"kind":"report","name":"Timeout","params":{"message":"late"}}.
    const AnalyticsParameter parameter{"message", std::string(message)};
    journal.Write("report", kind, {&parameter, 1});
}

void LocalAnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (isCollecting) journal.Write("event", name, parameters);
}

void LocalAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (isCollecting) journal.WriteValue("property", name, value);
}

}  // namespace mm
