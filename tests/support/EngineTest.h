#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/VirtualDevices.h"
#include "engine/scene/World.h"

namespace mm {

// A launch with no game in it, on virtual devices and a data folder of its own. An error in the log that
// the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60;

    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;

    // Ends the launch and begins another on the same data folder.
    void Relaunch();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    // Presses and lifts at pixels from the lower left corner, a frame each.
    void Tap(vec2 position);

    // A new object in the persistent scene.
    static SceneObject& NewObject(std::string name = "Object", bool isActive = true);
    // Into the data folder; settings.json must be there before anything reads the settings.
    void WriteDataFile(const std::string& name, const std::string& text) const;

    // What was logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    TemporaryFolder dataFolder;
    VirtualScreen screen;
    VirtualOperatingSystem os;
    EngineOptions options;
    std::optional<Engine> engine;

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace mm
