/*
 * Sets up the shared services for one launch, drives them frame by frame and takes them down in
 * order. Step advances time, then input, fixed steps, updates, tweens and tasks, then poses, the
 * GUI and layout; Draw only collects the result. Screen and Os reach the devices through the
 * current engine, so they throw when there is none.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace mm {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(IScreen& screen, IOperatingSystem& os, EngineOptions launchOptions)
    : screen(screen), os(os), options(std::move(launchOptions)) {
    if (current) throw std::logic_error("another engine is running");
    current = this;
    // If a service fails to start, the destructor does not run, so this guard frees the place for
    // another engine.
    ScopeGuard failedToStart([] { current = nullptr; });
    Time::Reset();
    Random::Seed(options.seed);
    // Made first, so that all other shared state may use them until it ends.
    Provide<Preferences>(DataPath("prefs.db"));
    Provide<Scheduler>();
    Provide<Physics>();
    Provide<World>();
    failedToStart.Dismiss();
}

Engine::~Engine() {
    // Also when the focus is elsewhere already: the game has run on since, and this is when it saves.
    hasFocus = true;
    SetFocus(false);
    // The scenes go while the services still exist, and the preferences are saved after them, so
    // that what objects store as they are destroyed is written too. `current` is cleared last,
    // since Screen and Os need it until then.
    Shared<World>().DestroyScenes();
    Shared<Scheduler>().CancelAll();
    Prefs().Save();
    detail::EndShared();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

std::string_view Engine::Version() {
    return MARBLEMARCH_VERSION;
}

void Engine::Step(double realSeconds) {
    if (isPaused) {
        const Time::Hold hold;
        Time::Advance(realSeconds);
        return;
    }
    World& world = Shared<World>();
    Time::Advance(realSeconds);
    Shared<Input>().BeginFrame();
    Shared<Ui>().HandleInput();
    RunFixedSteps();
    world.Start();
    world.Update();
    tween::Update();
    Shared<Scheduler>().Update();
    // What has come alive since is posed and placed before it is first drawn.
    world.Start();
    world.Animate();
    world.LateUpdate();
    if (Gui* gui = FindShared<Gui>()) gui->RunPass();
    world.DestroyDoomed();
    Shared<Audio>().Update();
    Shared<Ui>().Layout();
}

const DrawList& Engine::Draw() {
    // The same list is filled again by the next call, so a caller must not count on the returned
    // frame beyond that. World, views and GUI are added in this order.
    drawList.Begin(screen.Size());
    Shared<Stage>().DrawWorld(drawList);
    Shared<Ui>().Draw(drawList);
    if (const Gui* gui = FindShared<Gui>()) gui->Draw(drawList);
    return drawList;
}

void Engine::SetFocus(bool value) {
    // The focus starts as true, so a first SetFocus(true) reports nothing.
    if (std::exchange(hasFocus, value) == value) return;
    Shared<World>().ReportFocus(hasFocus);
    if (!hasFocus) Prefs().Save();
}

void Engine::SetPaused(bool value) {
    if (std::exchange(isPaused, value) != value) Shared<World>().ReportPause(isPaused);
}

void Engine::RunFixedSteps() {
    // Runs as many whole steps as fit, perhaps none, and keeps the rest for the next frame. If a
    // step were 0.02 s, 0.005 s left over plus a frame of 0.05 s would give two steps, a rest of
    // 0.015 s and an interpolation share of 0.75.
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::kFixedDelta;
         unsteppedTime -= Time::kFixedDelta) {
        Shared<World>().FixedUpdate();
        Shared<Physics>().Step();
    }
    Shared<Physics>().Interpolate(unsteppedTime / Time::kFixedDelta);
}

IScreen& Screen() {
    return Engine::Current().screen;
}

IOperatingSystem& Os() {
    return Engine::Current().os;
}

}  // namespace mm
