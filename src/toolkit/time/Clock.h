#pragma once

#include <functional>

#include "toolkit/time/DateTimeUtilities.h"

namespace mm {

class ServerClock;

class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    DateTime Now() const { return UtcNow().ToLocalTime(); }
};

// A time that is taken once and then advances with the engine's real time, whatever the device's clock does.
class SystemClock final : public IClock {
public:
    // From the device's clock.
    SystemClock();
    explicit SystemClock(DateTime utcNow);

    DateTime UtcNow() const override;

private:
    DateTime timeUtcInit;
    double timeSinceStartup;
};

// Every time that the game stores or compares. It is the device's clock until Initialization, and the
// ServerClock from then on.
namespace Clock {

DateTime UtcNow();
DateTime Now();
Timestamp UtcStamp();
Timestamp NextUtcMidnight();

// Reports 0 at once, and 1 when the first attempt to reach the time service has ended, either way.
ServerClock& Initialization(std::function<void(float)> progress, int timeOutSeconds);

}  // namespace Clock
}  // namespace mm
