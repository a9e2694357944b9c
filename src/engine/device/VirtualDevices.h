#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Devices.h"

// Devices for a run without a window, as tests and tools make them: whoever drives the run sets the facts.
namespace mm {

struct VirtualScreen final : IScreen {
    ivec2 size{540, 1170};
    float notch = 0;  // Pixels lost at the top.
    float dpi = 200;
    bool vSync = true;
    int targetFrameRate = 0;

    ivec2 Size() const override { return size; }
    Box SafeArea() const override { return {{0, 0}, vec2(size) - vec2(0, notch)}; }
    float Dpi() const override { return dpi; }
    void SetVSync(bool on) override { vSync = on; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
};

// Its clock advances with the engine's real time.
struct VirtualOperatingSystem final : IOperatingSystem {
    double unixTimeAtLaunch = 1'767'268'800;  // Noon on 1 January 2026.
    bool networkReachable = true;
    std::string language = "en";
    std::vector<std::string> openedUrls;

    double UnixTime() const override { return unixTimeAtLaunch + Time::RealNow(); }
    bool IsNetworkReachable() const override { return networkReachable; }
    std::string DeviceId() const override { return "virtual-device"; }
    std::string Language() const override { return language; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

}  // namespace mm
