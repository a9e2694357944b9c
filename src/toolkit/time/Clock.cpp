/*
 * Answers what time it is through one path: UtcNow asks the shared ServerClock once Initialization
 * has put one in place, and reads the device's clock before that, while local time, stamps and the
 * next midnight all derive from its result.
 */
#include "toolkit/time/Clock.h"

#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "engine/scene/World.h"
#include "toolkit/time/ServerClock.h"

namespace mm {
namespace {

struct InstalledClock {
    Ref<ServerClock> server;
};

DateTime DeviceUtcNow() {
    return DateTime::FromUnixTime(Os().UnixTime());
}

}  // namespace

SystemClock::SystemClock() : SystemClock(DeviceUtcNow()) {}

SystemClock::SystemClock(DateTime utcNow) : timeUtcInit(utcNow), timeSinceStartup(Time::RealNow()) {}

DateTime SystemClock::UtcNow() const {
    return timeUtcInit.AddSeconds(Time::RealNow() - timeSinceStartup);
}

DateTime Clock::UtcNow() {
    const Ref<ServerClock> server = Shared<InstalledClock>().server;
    return server ? server->UtcNow() : DeviceUtcNow();
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

Timestamp Clock::UtcStamp() {
    return DateTimeUtilities::ToLong(UtcNow());
}

Timestamp Clock::NextUtcMidnight() {
    // The day is added before the time is cut off, so 2024-03-05 18:30 gives 20240306000000.
    return DateTimeUtilities::ToLong(UtcNow().AddDays(1).Date());
}

ServerClock& Clock::Initialization(std::function<void(float)> progress, int timeOutSeconds) {
    Ref<ServerClock>& server = Shared<InstalledClock>().server;
    // A repeated call keeps the same clock and only restarts its request.
    if (!server) server = Shared<World>().Persistent().AddChild("Server Clock").Add<ServerClock>();
    server->Get(std::move(progress), timeOutSeconds);
    return *server;
}

}  // namespace mm
