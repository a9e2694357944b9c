/*
 * Starts the game in a window and runs its frames until the engine is asked to quit. Each turn of
 * the loop steps the engine by the time since the last step, draws and presents unless paused, and
 * then delivers the window's events.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "host/CommandLine.h"
#include "host/DataFolder.h"
#include "host/DesktopOs.h"
#include "host/Window.h"
#include "host/gl/GlRenderer.h"

namespace mm {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

void RunFrames(Engine& engine, Window& window) {
    // Local to the loop, so its GL objects are released before the window that Play owns.
    GlRenderer renderer;
    auto lastStep = SteadyClock::now();
    auto due = lastStep;
    while (!engine.IsQuitRequested()) {
        const auto now = SteadyClock::now();
        engine.Step(Duration(now - std::exchange(lastStep, now)).count());
        if (engine.IsPaused()) {
            // A paused game draws nothing and sleeps until something happens; the time spent here
            // is part of the next step's duration.
            Window::WaitForEvents();
        } else {
            renderer.Draw(engine.Draw());
            window.Present();
            // A frame that ran late is not made up for.
            const Duration period(1.0 / std::max(1, window.TargetFrameRate()));
            // At 60 frames a second `due` moves on by about 16.7 ms. If the frame took 30 ms, the
            // present time is later and wins, so the sleep ends at once and the next frame is
            // timed from there.
            due = std::max(due + std::chrono::round<SteadyClock::duration>(period), SteadyClock::now());
            std::this_thread::sleep_until(due);
        }
        window.DeliverEvents(engine);
    }
}

int Play(const CommandLine& arguments) {
    const std::string path = arguments.dataFolder.empty() ? DataFolder::DefaultPath() : arguments.dataFolder;
    const DataFolder folder(path);
    Window window(Window::Kind::Visible, arguments.size);
    DesktopOs os;
    Engine engine(window, os,
                  {.dataFolder = path,
                   .seed = std::random_device()(),
                   .sound = SoundOutput::Device,
                   .repeatable = false});
    Launch(arguments.characterTest ? FirstScene::CharacterTest : FirstScene::Boot);
    RunFrames(engine, window);
    return 0;
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    mm::CommandLine arguments("marblemarch", "~/.local/share/marblemarch", "9:19.5, fitting the display");
    return arguments.Run(argc, argv, [&] { return mm::Play(arguments); });
}
