/*
 * Runs a detached task that checks the analytics SDK, enables its collection and then fetches and
 * applies the remote values. Meanwhile the loading screen polls GetProgress, which completes on
 * the fetch's end or on the time-out, whichever comes first. Values that arrive after the time-out
 * are still applied, since the task goes on. The check's state and the loading measurement are
 * shared objects, so the static methods work without a loader.
 */
#include "model/startup/RemoteServicesLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "model/save/UserData.h"
#include "services/remote/RemoteConfig.h"
#include "toolkit/time/DateTime.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

constexpr double kStartDelaySeconds = 0.1;

struct DependencyCheck {
    bool isRunning = false;
    bool hasSucceeded = false;
};

// The time from the analytics' readiness to the first menu, measured at most once in a launch.
class LoadingTracking {
public:
    // When the menu came before the analytics were ready, nothing is logged: a start event now
    // would never get its end.
    void Start() {
        if (isStartGame) return;
        startTime = Time::Now();
        TrackerManager::LogEvent(Feature_LOADING_SCREEN{.action_name = Action::_start});
    }

    void End() {
        // The exchange marks the game as started even if no measurement runs, which is what blocks
        // a later Start. A second call finds the flag set and logs nothing.
        if (std::exchange(isStartGame, true) || !startTime) return;
        TrackerManager::LogEvent(Feature_LOADING_SCREEN{
            .action_name = Action::_end, .duration = fmt::format("{:.2f}", Time::Now() - *startTime)});
    }

private:
    using Action = Feature_LOADING_SCREEN::ACTION_NAME;

    std::optional<double> startTime;
    bool isStartGame = false;
};

std::string DateText(double unixTime) {
    const auto [year, month, day, hour, minute, second] = DateTime::FromUnixTime(unixTime).Split();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

// The outcome tells how the call ended and the status what it brought, so both are logged. The
// caller goes by the status alone.
void LogFetch(const RemoteFetch& fetch) {
    switch (fetch.outcome) {
        case RemoteFetch::Outcome::Canceled: Log::Info("Fetch canceled."); break;
        case RemoteFetch::Outcome::Faulted: Log::Info("Fetch encountered an error."); break;
        case RemoteFetch::Outcome::Completed: Log::Info("Fetch completed successfully!"); break;
    }
    switch (fetch.status) {
        case RemoteFetch::Status::Pending: Log::Info("Latest Fetch call still pending."); break;
        case RemoteFetch::Status::Throttled:
            Log::Error("Fetch throttled until {}", DateText(fetch.throttledEndTime));
            break;
        case RemoteFetch::Status::Error: Log::Error("Fetch failed for unknown reason"); break;
        case RemoteFetch::Status::Success:
            Log::Info("Remote data loaded and ready (last fetch time {}).", DateText(fetch.fetchTime));
            break;
    }
}

}  // namespace

void RemoteServicesLoader::StartLoading() {
    KeepAcrossScenes(Node());
    timeStartLoad = Time::RealNow();
    // Set before the task's start delay, so that IsInitializing is already true when StartLoading
    // returns.
    Shared<DependencyCheck>() = {.isRunning = true};
    Initialize().Detach();
}

float RemoteServicesLoader::GetProgress() {
    const double elapsed = Time::RealNow() - timeStartLoad;
    // This poll also sets the flag that Initialize waits for, so the loader can't remove itself
    // unless somebody keeps asking for the progress. With a time-out of 1.5, 0.75 seconds give
    // 0.5. A time-out of 0 counts as done at once and never reaches the division.
    isLoadProgressDone = isRemoteConfig_Result || elapsed >= timeout;
    return isLoadProgressDone ? 1 : Clamp01(static_cast<float>(elapsed / timeout));
}

bool RemoteServicesLoader::IsInitializing() {
    return Shared<DependencyCheck>().isRunning;
}

bool RemoteServicesLoader::IsInitialized() {
    return Shared<DependencyCheck>().hasSucceeded;
}

void RemoteServicesLoader::TrackingLoadingEnd() {
    Shared<LoadingTracking>().End();
}

Task<> RemoteServicesLoader::Initialize() {
    co_await Seconds(kStartDelaySeconds);
    if (co_await CheckDependencies()) {
        Shared<IAnalyticsSdk>().SetAnalyticsCollectionEnabled(true);
        Shared<IAnalyticsSdk>().SetCrashReportCollectionEnabled(true);
        co_await FetchRemoteValues();
    }
    // The object must stay until the screen has seen the final progress and called AllowRelease;
    // destroying it earlier would leave the screen polling a dead loader.
    co_await Until([this] { return isLoadProgressDone && canRelease; });
    Node().Destroy();
}

Task<bool> RemoteServicesLoader::CheckDependencies() {
    DependencyCheck& check = Shared<DependencyCheck>();
    DependencyStatus status{};
    try {
        status = co_await Shared<IAnalyticsSdk>().CheckAndFixDependencies();
    } catch (const std::exception&) {
        // Clears isRunning before the exception goes on, or IsInitializing would stay true for
        // good. No fetch follows a failed check, so the progress then completes by the time-out
        // alone.
        check = {};
        throw;
    }
    check = {.hasSucceeded = status == DependencyStatus::Available};
    if (!check.hasSucceeded) {
        Log::Error("Could not resolve all of the analytics SDK's dependencies: {}", EnumName(status));
        co_return false;
    }
    TrackerManager::NotifyAnalyticsReadyEvent();
    Shared<LoadingTracking>().Start();
    co_return true;
}

Task<> RemoteServicesLoader::FetchRemoteValues() {
    IRemoteConfig& config = Shared<IRemoteConfig>();
    try {
        const RemoteFetch fetch = co_await config.Fetch(/*cacheAgeSeconds=*/0);
        LogFetch(fetch);
        if (fetch.status == RemoteFetch::Status::Success) {
            co_await config.Activate();
            Shared<RemoteData>().OverriderData(config);
        }
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // Reached after a failed fetch or an exception as well: the flag means that there is nothing
    // more to wait for, not that values arrived.
    isRemoteConfig_Result = true;
}

}  // namespace mm
