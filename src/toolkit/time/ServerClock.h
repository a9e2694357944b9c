#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "toolkit/time/Clock.h"

namespace mm {

// The time of a time service, so that a player gains nothing by setting the device's clock. It runs on the
// device's time until the service has answered. The service's host is the setting "clock.host"; with none,
// it is never asked.
class ServerClock final : public Component, public IClock {
public:
    // Raised once, when an answer has been applied.
    Event<> CallbackOnGetDataServer;

    // Starts over: asks now, and then every 15 seconds of game time until there is an answer.
    void Get(std::function<void(float)> progress, int timeOutSeconds);

    DateTime UtcNow() const override { return capture.UtcNow(); }
    bool IsServerTime() const { return isServerTime; }

private:
    void OnDisable() override { fetching.Cancel(); }

    Task<> Fetch(std::function<void(float)> progress, int timeOutSeconds);
    Task<bool> Ask(std::string host, int timeOutSeconds);
    bool SetTime(std::string_view answer);

    SystemClock capture;
    bool isServerTime = false;
    Task<> fetching;
};

namespace TimeExtension {

// Asks a second time service, whose host is the setting "clock.netTimeHost". The callback gets the answer's
// text and an empty error, or an empty text and the error.
Task<> GetNetTime(std::function<void(std::string text, std::string error)> callback);

}  // namespace TimeExtension
}  // namespace mm
