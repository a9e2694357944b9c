/*
 * Runs the whole game without a player: it posts touches and keys to the engine's input, advances
 * the engine in fixed steps and records what each step costs. Nearly every action ends in Step,
 * which moves time on by kStep however long the work really takes. Drawing is optional, and the
 * display is created when it is first needed. Once the game has quit, further steps do nothing.
 */
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "host/DesktopOs.h"
#include "support/Allocations.h"

namespace mm {
namespace {

// How long a finger stays down in a tap.
constexpr double kTapSeconds = 3 * Driver::kStep;

double NowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Rounds up to whole frames. The small allowance keeps a quotient such as 3.0000000004 at 3 frames
// instead of 4.
int FrameCount(double seconds) {
    return ToInt(std::ceil(seconds / Driver::kStep - 1e-6));
}

}  // namespace

// The data path may come from `temporary`, and the engine takes the screen, the os and that path,
// so the members have to be declared in that order. Size, notch and clock are set before Launch,
// so that the first scene already sees them.
Driver::Driver(const Options& options)
    : dataPath(options.dataFolder.empty() ? temporary.Path() : options.dataFolder),
      folder(dataPath),
      engine(screen, os, {.dataFolder = dataPath, .seed = options.seed}),
      drawEveryFrame(options.drawEveryFrame) {
    screen.size = options.size;
    screen.notch = options.notch;
    os.unixTimeAtLaunch = options.unixTime.value_or(std::floor(DesktopOs().UnixTime()));
    Launch(options.firstScene);
}

void Driver::Wait(double seconds) {
    for (int left = FrameCount(seconds); left > 0; --left)
        Step();
}

// Looks at the condition before each step and once more after the last. One that already holds
// costs no frame.
bool Driver::Until(const std::function<bool()>& condition, double seconds) {
    for (int left = FrameCount(seconds); !condition(); --left) {
        if (left <= 0 || HasQuit()) return false;
        Step();
    }
    return true;
}

void Driver::Tap(vec2 position) {
    Drag(position, position, kTapSeconds);
}

void Driver::Tap(std::string_view nameOrText) {
    const Look look = TakeLook();
    // Points into `look`, which therefore has to live until the tap is done.
    const Look::Control* control = look.FindControl(nameOrText);
    if (!control) throw std::runtime_error(fmt::format("no control \"{}\" can be tapped", nameOrText));
    Tap(control->position);
}

// Press, each move and lift get a step of their own, so the game sees them in separate frames: a
// tap of 3 frames takes 5 steps. At least one move is made, which also avoids dividing by zero,
// and the last one lands exactly on `to`.
void Driver::Drag(vec2 from, vec2 to, double seconds) {
    Input& input = Shared<Input>();
    input.Post(input::Press{FromTopLeft(from)});
    Step();
    const int frames = std::max(1, FrameCount(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        input.Post(
            input::Move{FromTopLeft(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)))});
        Step();
    }
    input.Post(input::Lift{FromTopLeft(to)});
    Step();
}

void Driver::Wheel(vec2 position, float notches) {
    Shared<Input>().Post(input::Wheel{FromTopLeft(position), notches});
    Step();
}

void Driver::Back() {
    Shared<Input>().Post(input::Key::Back);
    Step();
}

void Driver::Type(std::string text) {
    Shared<Input>().Post(input::Typed{std::move(text)});
    Step();
}

void Driver::Shoot(const std::string& path) {
    Renderer().Draw(engine.Draw());
    Renderer().SaveScreenshot(path);
}

double Driver::TimeDrawing(const DrawList& list) {
    const double start = NowInMilliseconds();
    Renderer().Draw(list);
    // Finish belongs inside the measured time, before the clock is read again.
    Renderer().Finish();
    return NowInMilliseconds() - start;
}

void Driver::Step() {
    if (HasQuit()) return;
    ++stepCount;
    FrameCost cost{};
    const double physicsBefore = Shared<Physics>().MillisecondsSpent();
    const double start = NowInMilliseconds();
    const DrawList* list = nullptr;
    // Counts allocations of the game's step and of building the draw list, but not those of the
    // renderer, which runs afterwards. A paused engine is not drawn, so its draw calls stay 0.
    cost.allocations = static_cast<double>(AllocationsOf([&] {
        engine.Step(kStep);
        cost.logicMs = NowInMilliseconds() - start;
        if (drawEveryFrame && !engine.IsPaused()) list = &engine.Draw();
    }));
    if (list) {
        cost.drawCalls = Renderer().Draw(*list);
        Renderer().Finish();
    }
    cost.frameMs = NowInMilliseconds() - start;
    // Physics keeps a running total, so this step's share is the difference.
    cost.physicsMs = Shared<Physics>().MillisecondsSpent() - physicsBefore;
    costs.push_back(cost);
}

GlRenderer& Driver::Renderer() {
    if (!display) display.emplace(screen.size);
    return display->renderer;
}

// Takes the costs by value because nth_element reorders them. For 20 costs and 95 percent the
// place is 19 * 95 / 100 = 18, the second highest. `percent` must not exceed 100.
double Percentile(std::vector<Driver::FrameCost> costs, double Driver::FrameCost::* figure, size_t percent) {
    if (costs.empty()) return 0;
    const auto place = costs.begin() + static_cast<std::ptrdiff_t>((costs.size() - 1) * percent / 100);
    std::ranges::nth_element(costs, place, {}, figure);
    return *place.*figure;
}

}  // namespace mm
