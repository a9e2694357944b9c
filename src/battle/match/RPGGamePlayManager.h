#pragma once

#include "battle/match/GameMatchManager.h"
#include "battle/match/IGetPauseInfo.h"
#include "battle/speed/RPGTimeConfig.h"
#include "model/chapter/ChapterData.h"

namespace mm {

class Camera;
class PlayerController;
class RPGGraphicUI;
class RPGMapGraphicMove;

// The battle of one chapter: match after match, a ball drop and a card after each wave, and the way it ends.
class RPGGamePlayManager : public Component, public IMatchEnd, public IGetPauseInfo {
public:
    // The longest that the battle waits for the dead to vanish.
    static constexpr float kDeathTimeOut = 3;

    Ref<PlayerController> player;
    // The enemies' controllers are made below it.
    Ref<GameMatchManager> gameMatch;
    int initialUnitSize = 5;
    Ref<EnemiesPool> enemiesPool;
    Ref<RPGGraphicUI> graphicUI;
    Ref<Camera> mainCamera;
    RPGTimeConfig timeConfig;
    // A wave other than the last is won, and has earned that many shots. The battle then waits for
    // MiniGameCompleted and ContinueGame.
    Event<int> matchEnd;

    // In the order of a chapter.
    Task<> SetData(Ref<ChapterData> data, int index);
    Task<> StartGame();
    void UpdateMatchProgress(float progress);
    void MatchEnd() override;
    void MiniGameCompleted(int miniGameScore);
    Task<> ContinueGame();
    // The hero takes up the match in which it fell.
    void Revive();

    RPGEndGameInfo GetInfo() const override;
    const TeamManager& Teams() const { return teamManager; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> SetUpPlayer();
    UnitController& PooledUnit(size_t index);
    void LoadEnemyMatch();
    Task<> EnemiesComeInAnimation();
    Task<> NextMatch();
    Task<> GameEnd();
    Task<> WaitForTheDead();
    void ShowLoss() const;
    void SetWaveGraphic() const;

    int WaveCount() const { return static_cast<int>(chapterData->waves.size()); }
    const std::vector<EnemyMatch>& Matches() const;

    Ref<ChapterData> chapterData;
    int chapterIndex = 0;
    int currentWaveIndex = 0;
    int currentMatchIndex = 0;
    bool canRevive = true;
    TeamManager teamManager;
    Units unitPool;
    Ref<RPGMapGraphicMove> graphicMove;
};

}  // namespace mm
