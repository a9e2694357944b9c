/*
 * Answers the engine's questions to the operating system from the desktop's own services, and
 * keeps no state between calls.
 */
#pragma once

#include "engine/device/Devices.h"

namespace mm {

class DesktopOs final : public IOperatingSystem {
public:
    double UnixTime() const override;
    bool IsNetworkReachable() const override;
    std::string DeviceId() const override;
    std::string Language() const override;
    bool OpenUrl(const std::string& url) override;
};

}  // namespace mm
