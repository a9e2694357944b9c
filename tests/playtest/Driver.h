#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/VirtualDevices.h"
#include "host/DataFolder.h"
#include "host/Window.h"
#include "host/gl/GlRenderer.h"
#include "playtest/Look.h"

namespace mm {

// One launch of the real game without a window, at a fixed step. It acts only as a player or the phone can.
// Positions are pixels from the top left. What cannot be done throws.
class Driver {
public:
    static constexpr double kStep = 1.0 / 60;

    struct Options {
        std::string dataFolder;  // A temporary one when empty.
        ivec2 size{540, 1170};
        float notch = 0;
        std::uint64_t seed = 1;
        std::optional<double> unixTime;  // The machine's when not given.
        bool drawEveryFrame = false;
        FirstScene firstScene = FirstScene::Boot;
    };

    struct FrameCost {
        double logicMs;
        double physicsMs;  // A part of the logic.
        double frameMs;
        double drawCalls;
        double allocations;
    };

    explicit Driver(const Options& options);

    void Wait(double seconds);
    // False when the time runs out first.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds);

    void Tap(vec2 position);
    void Tap(std::string_view nameOrText);
    void Drag(vec2 from, vec2 to, double seconds);
    void Wheel(vec2 position, float notches);
    void Back();
    void Type(std::string text);

    void SetFocus(bool on) { engine.SetFocus(on); }
    void SetPaused(bool on) { engine.SetPaused(on); }
    void SetNetwork(bool on) { os.networkReachable = on; }

    // Does all of drawing but the pixels.
    const DrawList& BuildFrame() { return engine.Draw(); }
    void SetDrawing(bool everyFrame) { drawEveryFrame = everyFrame; }
    // Draws any list to the end, and returns the milliseconds that it took.
    double TimeDrawing(const DrawList& list);
    void Shoot(const std::string& path);
    // Of the frames since the last call.
    std::vector<FrameCost> TakeCosts() { return std::exchange(costs, {}); }
    ivec2 ScreenSize() const { return screen.size; }
    // Since the launch.
    double Seconds() const { return stepCount * kStep; }
    bool HasQuit() const { return engine.IsQuitRequested(); }

private:
    struct Display {
        explicit Display(ivec2 size) : window(Window::Kind::Offscreen, size) {}

        Window window;
        GlRenderer renderer;
    };

    void Step();
    GlRenderer& Renderer();
    vec2 FromTopLeft(vec2 position) const {
        return {position.x, static_cast<float>(screen.size.y) - position.y};
    }

    TemporaryFolder temporary;
    std::string dataPath;
    DataFolder folder;
    VirtualScreen screen;
    VirtualOperatingSystem os;
    Engine engine;
    std::optional<Display> display;
    bool drawEveryFrame;
    int stepCount = 0;
    std::vector<FrameCost> costs;
};

// The figure that `percent` of the frames stay at or below; 0 without frames.
double Percentile(std::vector<Driver::FrameCost> costs, double Driver::FrameCost::* figure, size_t percent);

}  // namespace mm
