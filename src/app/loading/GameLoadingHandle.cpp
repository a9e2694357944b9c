/*
 * Drives the loading bar from two sources in turn: the loaders, then the first scene's own
 * loading. The scene is requested as soon as the loaders permit it, often while they still run,
 * and its handle carries the progress from one phase to the next. When that handle completes, the
 * loading element is released.
 */
#include "app/loading/GameLoadingHandle.h"

#include "engine/core/Time.h"
#include "flow/GameCommand.h"
#include "flow/events/FlowObservable.h"
#include "model/Elements.h"
#include "model/startup/FirstOpen.h"
#include "model/startup/RemoteServicesLoader.h"

namespace mm {
namespace {

// Where the bar stands when the loaders are done, and when the scene has loaded.
constexpr float kLoadersDone = 0.7f;
constexpr float kSceneLoaded = 0.9f;
// The first battle has its chapter still to set up, and gets the rest of the bar for that.
constexpr float kFirstOpenShare = 0.5f;

}  // namespace

void GameLoadingHandle::OnCreate() {
    // Read once and kept, so that the choice of scene and the scale of the bar agree throughout
    // the load.
    isFirstOpen = FirstOpen::IsFirstOpen();
}

void GameLoadingHandle::OnEnable() {
    Listen(FlowObservable::Event<GameLoadingElement>().OnActive, *this, &GameLoadingHandle::Load);
}

Task<> GameLoadingHandle::Load() {
    progress = GameCommand::ShowProgress();
    co_await NextFrame();
    co_await RunLoaders();

    // Maps the scene's progress onto the stretch from 0.7 to 0.9, so a scene that is half loaded
    // shows 0.8.
    for (; !handle || handle->Progress() < 1; co_await NextFrame())
        ShowProgress(Lerp(kLoadersDone, kSceneLoaded, handle ? handle->Progress() : 0));
    ShowProgress(kSceneLoaded);
    handle->ActiveScene();

    for (const auto& loader : importantData)
        if (const auto remote = loader.As<RemoteServicesLoader>()) remote->AllowRelease();
}

Task<> GameLoadingHandle::RunLoaders() {
    for (const auto& loader : importantData)
        loader->StartLoading();
    const double deadline = Time::RealNow() + minLoadingTime;

    // Both conditions must be met: with quick loaders the bar rests at 0.7 until the minimum time
    // is over. At least one frame passes even with no loaders.
    for (float done = 0; done < 1 || Time::RealNow() < deadline;) {
        co_await NextFrame();
        done = LoadersProgress();
        ShowProgress(done * kLoadersDone);
        AddFirstSceneIfAllowed();
    }
}

// The mean of all loaders: one finished and one halfway give 0.75, which the bar shows as 0.525.
// An empty list counts as done and avoids a division by zero.
float GameLoadingHandle::LoadersProgress() const {
    float sum = 0;
    for (const auto& loader : importantData)
        sum += loader->GetProgress();
    return importantData.empty() ? 1 : sum / static_cast<float>(importantData.size());
}

void GameLoadingHandle::AddFirstSceneIfAllowed() {
    // Called every frame, so the handle also serves as the mark that the scene has been requested.
    if (handle || !std::ranges::all_of(importantData, &GameDataLoader::CanLoadScene)) return;
    if (isFirstOpen)
        GameCommand::Add<GamePlayElement>()
            .ActiveData({.chapterIndex = 0, .loading = progress})
            .GetActiveHandle(handle)
            .Build();
    else
        GameCommand::Add<MainMenuElement>().ActiveData(progress).GetActiveHandle(handle).Build();
    handle->OnCompleted.Subscribe(*this, [] { GameCommand::Release<GameLoadingElement>().Build(); });
}

// On the first launch all values are halved: the loaders end at 0.35 and the scene at 0.45.
void GameLoadingHandle::ShowProgress(float value) const {
    progress->UpdateProgress(isFirstOpen ? value * kFirstOpenShare : value);
}

}  // namespace mm
