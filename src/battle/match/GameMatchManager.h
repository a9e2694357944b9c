#pragma once

#include "battle/match/TeamManager.h"

namespace mm {

class EnemiesPool;

class IMatchEnd {
public:
    // One team is empty.
    virtual void MatchEnd() = 0;

protected:
    ~IMatchEnd() = default;
};

// The turn order of a match: the hero, then each enemy, until one side has fallen.
class GameMatchManager : public Component {
public:
    Ref<EnemiesPool> enemiesPool;
    Event<> enemyDie;
    // After each turn, with the share of their health that the match's enemies have left.
    Event<float> onProgressUpdate;

    void SetUp(Ref<IMatchEnd> listener, Ref<TeamManager> teams);
    void StartMatch();
    // The dead of this match have all vanished.
    bool CheckAnimationDeathCompleted() const;

private:
    Task<> TakeTurns();
    // Takes the team's dead out of it, and tells whether anybody is left.
    bool VerifyTeam(int team);
    float Progress() const;

    Ref<IMatchEnd> matchEnd;
    Ref<TeamManager> teamMember;
    std::vector<Ref<SceneObject>> deathMembers;
};

}  // namespace mm
