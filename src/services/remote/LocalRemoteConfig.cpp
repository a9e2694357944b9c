/*
 * Stands in for a remote configuration with a local JSON file and a setting that picks how a fetch
 * ends. Values move in two steps: Fetch reads the file into one map, and Activate copies that map
 * to the one GetValue reads. Until Activate has run, callers go on seeing the old values.
 */
#include "services/remote/LocalRemoteConfig.h"

#include "engine/assets/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Devices.h"

namespace mm {
namespace {

constexpr const char* kFileName = "remote-config.json";
constexpr double kThrottleSeconds = 3600;

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : behaviour(Settings()["remoteConfig"]["fetch"].As<Behaviour>()) {}

Task<RemoteFetch> LocalRemoteConfig::Fetch(double /*cacheAgeSeconds*/) {
    using enum RemoteFetch::Outcome;
    using enum RemoteFetch::Status;
    co_await NextFrame();
    // Only the constructor sets the behaviour, so a stalled fetch never gets past this wait.
    co_await Until([this] { return behaviour != Behaviour::Stall; });

    const double now = Os().UnixTime();
    // Tested before the other failures, so a missing network gives Canceled and Pending even when
    // the setting says Throttle or Fail.
    if (behaviour == Behaviour::Cancel || !Os().IsNetworkReachable())
        co_return RemoteFetch{Canceled, Pending};
    // The end time counts from now: a fetch at 1000 is throttled until 4600.
    if (behaviour == Behaviour::Throttle)
        co_return RemoteFetch{
            .outcome = Faulted, .status = Throttled, .throttledEndTime = now + kThrottleSeconds};
    // Fail skips the reading, so the values fetched earlier stay as they were.
    if (behaviour == Behaviour::Fail || !ReadValues()) co_return RemoteFetch{Faulted, Error};
    co_return RemoteFetch{.outcome = Completed, .status = Success, .fetchTime = now};
}

Task<> LocalRemoteConfig::Activate() {
    co_await NextFrame();
    // A copy, so activating twice changes nothing. Before the first successful fetch it leaves the
    // active map empty.
    active = fetched;
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

// A missing file counts as an empty object and succeeds without values. Numbers become text, so
// 0.5 is stored as "0.5".
bool LocalRemoteConfig::ReadValues() {
    try {
        const Json json = Json::Parse(ReadFile(DataPath(kFileName)).value_or("{}"), kFileName);
        Values values;
        for (const std::string& key : json.MemberNames())
            values[key] = json[key].IsNumber() ? fmt::format("{}", json[key].As<double>())
                                               : json[key].As<std::string>();
        // Replaced only once every member has been read; a ContentError on the way keeps the
        // previous values whole.
        fetched = std::move(values);
        return true;
    } catch (const ContentError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace mm
