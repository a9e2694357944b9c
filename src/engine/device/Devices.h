#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

// The machine as the engine sees it. The desktop host and the test driver each bring their own.
namespace mm {

// In pixels, from the lower left corner.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual ivec2 Size() const = 0;
    // The part that no notch or rounded corner covers.
    virtual Box SafeArea() const = 0;
    virtual float Dpi() const = 0;
    virtual void SetVSync(bool on) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

class IOperatingSystem {
public:
    virtual ~IOperatingSystem() = default;

    // The device's clock, which the player can change: seconds since 1970 in UTC.
    virtual double UnixTime() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual std::string DeviceId() const = 0;
    // The user's language as an ISO 639 code, such as "en".
    virtual std::string Language() const = 0;
    // Hands the address to the system's browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
};

IScreen& Screen();
IOperatingSystem& Os();

}  // namespace mm
