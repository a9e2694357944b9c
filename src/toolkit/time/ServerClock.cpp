/*
 * Fetches the time from a web service and lets the clock run on from the answer. Get starts Fetch,
 * which reports progress around a first Ask and then keeps asking until one succeeds; Ask hands
 * the reply to SetTime, which replaces the captured time and tells the subscribers. GetNetTime is
 * separate: it passes another service's raw reply to its callback and sets no clock.
 */
#include "toolkit/time/ServerClock.h"

#include "engine/assets/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "services/http/HttpClient.h"

namespace mm {
namespace {

constexpr double kRetrySeconds = 15;
constexpr int kNetTimeTimeOutSeconds = 5;

}  // namespace

void ServerClock::Get(std::function<void(float)> progress, int timeOutSeconds) {
    // Cancelled first so that two retry loops never run side by side.
    fetching.Cancel();
    fetching = Fetch(std::move(progress), timeOutSeconds);
}

Task<> ServerClock::Fetch(std::function<void(float)> progress, int timeOutSeconds) {
    const auto host = Settings()["clock"]["host"].Or<std::string>("");
    Guarded([&] { progress(0); });
    bool answered = !host.empty() && co_await Ask(host, timeOutSeconds);
    if (!answered) capture = SystemClock();
    Guarded([&] { progress(1); });

    // Retries report no progress, and without a host the task ends here.
    while (!answered && !host.empty()) {
        co_await Seconds(kRetrySeconds);
        answered = co_await Ask(host, timeOutSeconds);
    }
}

// The host is taken by value so that the coroutine owns its text while it is suspended.
Task<bool> ServerClock::Ask(std::string host, int timeOutSeconds) {
    if (!Os().IsNetworkReachable()) co_return false;
    const HttpResponse response =
        co_await Shared<IHttpClient>().Get({"https://" + host + "/api/timezone/Etc/UTC", timeOutSeconds});
    co_return response.Succeeded() && SetTime(response.text);
}

bool ServerClock::SetTime(std::string_view answer) {
    std::optional<DateTime> utcNow;
    try {
        utcNow = DateTime::ParseToUtc(Json::Parse(answer, "time service")["datetime"].As<std::string>());
    } catch (const ContentError&) {
        // An answer that cannot be read is a failed attempt like any other.
    }
    if (!utcNow) return false;

    // The new time is in place before the event is raised, so subscribers already read it.
    capture = SystemClock(*utcNow);
    isServerTime = true;
    // The event is emptied before its handlers run, so a later answer does not call them again.
    Guarded([this] { std::exchange(CallbackOnGetDataServer, {}).Raise(); });
    return true;
}

Task<> TimeExtension::GetNetTime(std::function<void(std::string, std::string)> callback) {
    const auto host = Settings()["clock"]["netTimeHost"].Or<std::string>("");
    if (host.empty()) co_return callback("", "no host is set for the time service");

    const std::string url = "https://" + host + "/TimeAPI/GetCurrentTime";
    Log::Info("{}", url);
    const HttpResponse response =
        co_await Shared<IHttpClient>().Get({url, kNetTimeTimeOutSeconds, {"Content-Type: application/json"}});
    callback(response.Succeeded() ? response.text : "", response.error);
}

}  // namespace mm
