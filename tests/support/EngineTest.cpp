/*
 * Runs an engine for each test and gathers what it logs. The engine advances only through
 * RunFrames, on which the other helpers build. The log sink is set before the launch and removed
 * after the engine is gone, so errors from starting and closing count too.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace mm {

EngineTest::EngineTest(EngineOptions launchOptions) : options(std::move(launchOptions)) {
    Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    // Overrides any folder in the options that were passed in.
    options.dataFolder = dataFolder.Path();
    Relaunch();
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::SetSink(nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Relaunch() {
    // Carries the clock over, so the new launch begins at the time the old one reached. It must be
    // read before emplace, which destroys the old engine first.
    if (engine) os.unixTimeAtLaunch = os.UnixTime();
    engine.emplace(screen, os, options);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine->Step(kStep);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kStep));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Checks before each frame and once more after the last: 30 s allow 1800 frames, and 0 s still
    // check once.
    for (int left = RoundToInt(seconds / kStep); left > 0 && !condition(); --left)
        RunFrames();
    return condition();
}

void EngineTest::Tap(vec2 position) {
    Shared<Input>().Post(input::Press{position});
    Shared<Input>().Post(input::Lift{position});
    RunFrames(2);
}

SceneObject& EngineTest::NewObject(std::string name, bool isActive) {
    return Shared<World>().Persistent().AddChild(std::move(name), isActive);
}

void EngineTest::WriteDataFile(const std::string& name, const std::string& text) const {
    std::ofstream(dataFolder.Path() + "/" + name) << text;
}

}  // namespace mm
