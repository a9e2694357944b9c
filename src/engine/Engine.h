#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/Devices.h"
#include "engine/render/DrawList.h"

namespace mm {

enum class SoundOutput {
    None,      // Sounds only take their time, by the engine's clock.
    Loopback,  // Mixed into memory, for tests.
    Device,
};

struct EngineOptions {
    std::string dataFolder;
    std::uint64_t seed = 0;
    SoundOutput sound = SoundOutput::None;
    // Nothing may depend on how fast the machine is: the same seed and input must give the same run.
    bool repeatable = true;
};

// One launch of the game. Whoever owns the devices makes it, steps it and ends it; there is one at a time.
class Engine {
public:
    Engine(IScreen& screen, IOperatingSystem& os, EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Ends the launch as a phone does: a loss of focus, the scenes destroyed, the preferences written.
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return options; }
    static std::string_view Version();

    // Runs one frame, `realSeconds` after the one before. While paused, only real time passes.
    void Step(double realSeconds);
    // The frame as it stands. Drawing changes nothing, so it may be left out.
    const DrawList& Draw();

    // The game hears of these only when they change.
    void SetFocus(bool value);
    void SetPaused(bool value);
    bool IsPaused() const { return isPaused; }

    // Asks the owner to end the launch after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

private:
    friend IScreen& Screen();
    friend IOperatingSystem& Os();

    void RunFixedSteps();

    IScreen& screen;
    IOperatingSystem& os;
    EngineOptions options;
    DrawList drawList;
    float unsteppedTime = 0;
    bool hasFocus = true;
    bool isPaused = false;
    bool quitRequested = false;
};

}  // namespace mm
