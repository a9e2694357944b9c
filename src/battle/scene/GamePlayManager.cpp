/*
 * Takes the gameplay scene from its activation to the start of the fight. OnActiveWithData gets
 * the chapter's index and the overlay, and starts LoadingData, which waits for the views, loads
 * the chapter and hands it to the battle. The overlay's completion then calls OnLoadingCompleted,
 * which starts the fight and its sound.
 */
#include "battle/scene/GamePlayManager.h"

#include "battle/match/RPGGamePlayManager.h"
#include "battle/scene/GamePlayDebug.h"
#include "battle/scene/GamePlayTracker.h"
#include "battle/speed/RPGTimeScale.h"
#include "devtools/DebugUtility.h"
#include "engine/scene/World.h"
#include "flow/GameCommand.h"
#include "flow/events/FlowObservable.h"
#include "flow/loading/LoadingOverlays.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/startup/FirstOpen.h"
#include "toolkit/audio/BackgroundMusic.h"

namespace mm {
namespace {

// The very first battle shares its bar with the start-up.
constexpr float kFirstOpenProgress = 0.5f;
constexpr float kViewsProgress = 0.2f;
constexpr float kMusicDelay = 0.15f;

// Only a launch's first battle waits for its views.
struct BattleViews {
    // Shared, so it outlives the scene: later battles find it set and do not wait.
    bool isLoadingUICompleted = false;
};

}  // namespace

void GamePlayManager::OnCreate() {
    Shared<RPGTimeScale>().SetUp(rpgGamePlayManager);
    if (auto* panel = DebugUtility::AttachDebug<GamePlayDebug>(*this))
        panel->gamePlayManager = rpgGamePlayManager;
    if (!FirstOpen::IsFirstOpen()) return;
    progressBefore = kFirstOpenProgress;
    // The flag is used up here, so the next battle's bar starts from 0.
    FirstOpen::Clear();
}

void GamePlayManager::OnEnable() {
    Listen(FlowObservable::Event<GamePlayElement>().OnActiveWithData, *this,
           &GamePlayManager::OnActiveWithData);
}

void GamePlayManager::Update() {
    Shared<RPGTimeScale>().Update();
}

void GamePlayManager::OnActiveWithData(const std::any& payload) {
    const auto& data = Convert<GamePlayElement>(payload);
    Shared<BackgroundMusic>().StopAudio();
    // Hooked up before the loading starts, so the completion cannot be missed.
    data.loading->OnCompleted(Bind(*this, &GamePlayManager::OnLoadingCompleted));
    // The data is passed by value because the detached task goes on after the payload's reference
    // has ended.
    LoadingData(data).Detach();
}

Task<> GamePlayManager::LoadingData(GamePlayElement::ActiveData data) {
    GameCommand::Add<InGameElement>()
        .OnCompleted([](Ref<SceneObject>) { Shared<BattleViews>().isLoadingUICompleted = true; })
        .Build();
    co_await Until([] { return Shared<BattleViews>().isLoadingUICompleted; });
    Shared<World>().SetActiveScene(Node());
    // On a first launch this is 0.5 + 0.2 * 0.5 = 0.6, otherwise 0.2.
    data.loading->UpdateProgress(Lerp(progressBefore, 1.0f, kViewsProgress));

    const auto chapter = co_await RPGIdentityDataUtility::LoadIdentityAssetAsync<ChapterData>(
        ChapterData::kFirstId + data.chapterIndex);
    // The battle must have its chapter before the bar is full, as the overlay's completion starts
    // the fight.
    co_await rpgGamePlayManager->SetData(chapter, data.chapterIndex);
    co_await NextFrame();
    data.loading->UpdateProgress(1);
    GamePlayTracker::_StartGame(data.chapterIndex, 0, GamePlayTracker::AdsWatched());
}

void GamePlayManager::OnLoadingCompleted() {
    // Detached, so the fight does not wait for the music's delay.
    PlayAudio().Detach();
    rpgGamePlayManager->StartGame().Detach();
}

Task<> GamePlayManager::PlayAudio() {
    startGameAudio.PlayAudioCue();
    co_await Seconds(kMusicDelay);
    Shared<BackgroundMusic>().Play(BackgroundMusic::kBattle);
}

}  // namespace mm
