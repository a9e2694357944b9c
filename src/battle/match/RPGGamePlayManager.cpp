/*
 * Leads a chapter from loading to its end. SetData prepares the arena, the hero and the first
 * match, StartGame brings the enemies in, and gameMatch fights and answers through MatchEnd, which
 * goes on to NextMatch or GameEnd. After the last match of a wave, control leaves through the
 * matchEnd event for the ball game and comes back by MiniGameCompleted and then ContinueGame. The
 * wave and match indexes are shared by nearly all steps, and during the ball game they already
 * point at the next wave.
 */
#include "battle/match/RPGGamePlayManager.h"

#include "battle/arena/RPGMap.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/effects/RPGEffect.h"
#include "battle/effects/UnitGUI.h"
#include "battle/match/EnemiesPool.h"
#include "battle/match/IWaveGUI.h"
#include "battle/match/WalkIn.h"
#include "battle/speed/RPGTimeScale.h"
#include "battle/units/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/hero/Hero.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

// A chapter's coins, on top of its base: for each wave cleared, and for each chapter unlocked after the
// second.
constexpr int kCoinsPerWave = 2;
constexpr int kCoinsPerChapter = 4;
constexpr int kMostDesigns = 5;

// Null while no display is registered, so callers test the result.
IWaveGUI* WaveDisplay() {
    return Shared<ScriptableEventWaveGUI>().Get();
}

}  // namespace

void RPGGamePlayManager::OnCreate() {
    gameMatch->SetUp(*this, teamManager);
    Shared<RPGMap>().SetUp(teamManager);
    // Makes the first units ahead of time; PooledUnit adds more if a match needs them.
    for (int i = 0; i < initialUnitSize; ++i)
        PooledUnit(static_cast<size_t>(i));
}

void RPGGamePlayManager::OnEnable() {
    // The display may register before or after the chapter is loaded. SetData draws it as well, so
    // whichever comes last finds both in place.
    Listen(Shared<ScriptableEventWaveGUI>().OnRegister, *this, &RPGGamePlayManager::SetWaveGraphic);
}

void RPGGamePlayManager::OnDestroy() {
    // The effects and the time scale are shared and don't go away with this object, so they have
    // to be reset here.
    Shared<RPGEffect>().ReleaseAllEffect();
    Shared<RPGTimeScale>().EndRPG();
}

// The arena and the hero's body load asynchronously, so this task must have finished before
// StartGame uses graphicMove and the player.
Task<> RPGGamePlayManager::SetData(Ref<ChapterData> data, int index) {
    chapterData = data;
    chapterIndex = index;
    currentWaveIndex = currentMatchIndex = 0;
    canRevive = true;

    if (graphicMove) graphicMove->Node().Destroy();
    const auto arena =
        co_await Shared<AssetStore>().InstantiateAsync(data->theme->mapObject, Node().Parent());
    graphicMove = arena->Get<RPGMapGraphicMove>();
    graphicMove->UpdateSkyScale(*mainCamera);

    co_await SetUpPlayer();
    LoadEnemyMatch();
    SetWaveGraphic();
}

Task<> RPGGamePlayManager::SetUpPlayer() {
    const Ref info = Shared<Hero>().Info();
    const auto body = co_await Shared<AssetStore>().InstantiateAsync(info->graphic, Node());
    player->SetBaseInfo(info, body->Get<UnitGraphic>(), graphicUI->GetGUI(true), kHeroTeam, 0);
    Shared<RPGMap>().SetPositionBySlot(*player);
    player->SetBaseStats({}, 1, false);
    player->SetCardPool(info->heroCardPool->heroCards);
    player->SetData();
    player->currentBall = player->baseBall;
    // The team is replaced, not added to, so loading another chapter doesn't leave the hero in it
    // twice.
    teamManager.GetTeam(kHeroTeam) = {player};
}

UnitController& RPGGamePlayManager::PooledUnit(size_t index) {
    while (unitPool.size() <= index)
        unitPool.push_back(gameMatch->Node().AddChild("Enemy", false).Add<UnitController>());
    return *unitPool[index];
}

void RPGGamePlayManager::LoadEnemyMatch() {
    if (currentWaveIndex >= WaveCount()) return GameEnd().Detach();
    if (currentMatchIndex >= std::ssize(Matches())) return Log::Error("Invalid round data.");

    const EnemyMatch& match = Matches()[static_cast<size_t>(currentMatchIndex)];
    Units& enemies = teamManager.GetTeam(kEnemyTeam);
    enemies.clear();
    for (const auto& [info, strength, slot] : match.enemies) {
        // The number of enemies placed so far is also the index of the next unit, so units are
        // reused from the front of the pool in every match.
        UnitController& enemy = PooledUnit(enemies.size());
        enemy.SetBaseInfo(info, enemiesPool->GetEnemiesGraphic(*info), graphicUI->GetGUI(false), kEnemyTeam,
                          slot);
        enemy.SetBaseStats(info->baseAttributes, strength, match.isBossWave);
        PlaceForWalkIn(enemy);
        enemies.push_back(enemy);
    }
    // Must follow the loop, because the match progress is divided by this count.
    teamManager.UpdateEnemyCount();
    // With three enemies and five pooled units, the units at 3 and 4 are switched off.
    for (size_t i = enemies.size(); i < unitPool.size(); ++i)
        unitPool[i]->Node().SetActive(false);
}

Task<> RPGGamePlayManager::StartGame() {
    Shared<RPGTimeScale>().StartRPG();
    co_await Seconds(timeConfig.timePlayWaitStartMove);
    co_await EnemiesComeInAnimation();
    co_await Seconds(timeConfig.timePlayWaitEndMove);
    co_await player->StartWave(timeConfig.timeDelayApplyCardModify);
    gameMatch->StartMatch();
}

Task<> RPGGamePlayManager::EnemiesComeInAnimation() {
    return WalkIn(*player, graphicMove, teamManager.GetEnemies(), timeConfig);
}

void RPGGamePlayManager::UpdateMatchProgress(float progress) {
    // The match reports the health that is left and the display wants what has been taken: 0.25
    // left is shown as 0.75.
    if (IWaveGUI* display = WaveDisplay()) display->SetMatchProgress(currentMatchIndex, 1 - progress);
}

void RPGGamePlayManager::MatchEnd() {
    // In the last wave a single match ends the chapter. With ten waves, a win at wave index 8 goes
    // on and a win at index 9 doesn't.
    const bool goesOn = player->IsAlive() && currentWaveIndex < WaveCount() - 1;
    (goesOn ? NextMatch() : GameEnd()).Detach();
}

Task<> RPGGamePlayManager::NextMatch() {
    // The units of the dead are about to be reused by LoadEnemyMatch, so they get time to vanish
    // first.
    co_await WaitForTheDead();
    co_await Seconds(timeConfig.timeDelayLoadMatch);

    // Worked out before the indexes move on, because Matches() depends on the wave. After the
    // third of three matches it is 3 / 3 = 1, and the bar runs to its end.
    const float progress = static_cast<float>(++currentMatchIndex) / static_cast<float>(Matches().size());
    const bool hasBallGame = currentMatchIndex >= std::ssize(Matches());
    if (hasBallGame) {
        ++currentWaveIndex;
        currentMatchIndex = 0;
    }
    // After a wave's last match this already loads the first enemies of the next wave, which walk
    // in before the ball game opens.
    LoadEnemyMatch();
    const bool bossWarning = std::ranges::any_of(teamManager.GetEnemies(), &UnitController::IsBoss);
    if (IWaveGUI* display = WaveDisplay())
        display->AnimationSlider(bossWarning, progress, timeConfig.RunSeconds());
    co_await EnemiesComeInAnimation();

    if (hasBallGame) {
        co_await Seconds(timeConfig.timeDelayOpenMiniGame);
        Shared<RPGTimeScale>().EndRPG();
        // Hands over the balls of this wave and sets the player back to the base number in one
        // step.
        matchEnd.Raise(std::exchange(player->currentBall, player->baseBall));
    } else {
        co_await Seconds(timeConfig.timeDelayLoadMatch);
        gameMatch->StartMatch();
    }
}

void RPGGamePlayManager::MiniGameCompleted(int miniGameScore) {
    // The new wave is drawn only now, so the finished one stays on the bar until the ball game is
    // over.
    SetWaveGraphic();
    player->OpenCardView(miniGameScore, currentWaveIndex);
}

// No walk-in here, since NextMatch has already brought these enemies in. The time scale has to be
// started again because NextMatch ended it for the ball game.
Task<> RPGGamePlayManager::ContinueGame() {
    Shared<RPGTimeScale>().StartRPG();
    co_await Seconds(timeConfig.closeCardNextMatch);
    co_await player->StartWave(timeConfig.timeDelayApplyCardModify);
    gameMatch->StartMatch();
}

Task<> RPGGamePlayManager::GameEnd() {
    co_await WaitForTheDead();
    co_await Seconds(timeConfig.timeDelayLoadMatch);
    Shared<RPGTimeScale>().EndRPG();

    if (player->IsAlive())
        GameCommand::Add<RPGWinGameElement>().ActiveData(GetInfo()).Build();
    else if (std::exchange(canRevive, false))
        GameCommand::Add<PopupReviveElement>()
            .ActiveData({.revive = Bind(*this, &RPGGamePlayManager::Revive),
                         .leave = Bind(*this, &RPGGamePlayManager::ShowLoss)})
            .Build();
    else
        ShowLoss();
}

Task<> RPGGamePlayManager::WaitForTheDead() {
    // The deadline keeps a body that doesn't vanish from holding up the chapter for ever.
    const double deadline = Time::Now() + kDeathTimeOut;
    co_await Until([&] { return gameMatch->CheckAnimationDeathCompleted() || Time::Now() >= deadline; });
}

void RPGGamePlayManager::Revive() {
    player->ReviveByAds();
    // The match took the dead hero out of its team, so he is put back before the next StartMatch.
    // The enemies stay as they were, and the fight goes on against those still standing.
    teamManager.GetTeam(kHeroTeam) = {player};
    Shared<RPGTimeScale>().StartRPG();
    gameMatch->StartMatch();
}

void RPGGamePlayManager::ShowLoss() const {
    GameCommand::Add<RPGLoseGameElement>().ActiveData(GetInfo()).Build();
}

RPGEndGameInfo RPGGamePlayManager::GetInfo() const {
    const int unlocked = Shared<PlayerData>().GetRPG().ChapterIndex;
    // With a base of 100, five waves cleared and chapter index 3 unlocked, this is 100 + 10 + 8 =
    // 118, and a bonus of 0.1 makes it 130 after rounding. The 64-bit operand has the chapter part
    // computed without int overflow.
    const auto coins = static_cast<float>(chapterData->coinBase + kCoinsPerWave * currentWaveIndex +
                                          kCoinsPerChapter * (std::int64_t{unlocked} - 1));
    RPGEndGameInfo info{.chapterIndex = chapterIndex,
                        .isNextChapter = chapterIndex == unlocked && player->IsAlive(),
                        .waveCount = currentWaveIndex,
                        .maxWave = WaveCount(),
                        .coinValue = RoundToInt((player->GetBeforeRewardStats().coinsBonus + 1) * coins),
                        .expValue = chapterData->expBase + currentWaveIndex * chapterData->expMultiplier};
    for (size_t type = 0; type < info.designRewardType.size(); ++type) {
        info.designRewardType[type] = static_cast<int>(type);
        // The amounts are rolled anew on each call, so two records of the same battle can differ.
        // Pass one record on instead of asking again.
        info.designRewardAmount[type] = Random::Range(1, kMostDesigns + 1);
    }
    return info;
}

void RPGGamePlayManager::SetWaveGraphic() const {
    IWaveGUI* display = WaveDisplay();
    // The display can register before SetData has run, and an index past the last wave would make
    // Matches() throw.
    if (!display || !chapterData || currentWaveIndex >= WaveCount()) return;
    display->SetGraphic({.currentWaveIndex = currentWaveIndex,
                         .totalWaves = WaveCount(),
                         .matchCount = static_cast<int>(Matches().size()),
                         .isBossWave = std::ranges::any_of(Matches(), &EnemyMatch::isBossWave)});
}

const std::vector<EnemyMatch>& RPGGamePlayManager::Matches() const {
    // The reference points into chapterData, so it is good only as long as that chapter is kept.
    return chapterData->waves.at(static_cast<size_t>(currentWaveIndex)).matches;
}

}  // namespace mm
