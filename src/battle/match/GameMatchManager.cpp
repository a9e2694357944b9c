/*
 * Plays one match as a detached task that gives the units their turns, clears away the dead after
 * each turn, and reports to the listener once a team is empty. SetUp must have come before
 * StartMatch. The nodes of the dead are kept until the next match, so the owner can wait for them
 * to vanish.
 */
#include "battle/match/GameMatchManager.h"

#include "battle/match/EnemiesPool.h"

namespace mm {

void GameMatchManager::SetUp(Ref<IMatchEnd> listener, Ref<TeamManager> teams) {
    matchEnd = listener;
    teamMember = teams;
}

void GameMatchManager::StartMatch() {
    deathMembers.clear();
    TakeTurns().Detach();
}

bool GameMatchManager::CheckAnimationDeathCompleted() const {
    return std::ranges::none_of(deathMembers, [](const auto& member) { return member->IsActive(); });
}

Task<> GameMatchManager::TakeTurns() {
    // The order goes by place in the team, so when a unit dies in its own turn, the next one loses its turn.
    int currentTeams = kHeroTeam;
    size_t currentMembers = 0;
    for (bool goesOn = true; goesOn;) {
        const Ref<UnitController> member = teamMember->GetTeam(currentTeams).at(currentMembers);
        const bool acts = member->IsAlive();
        try {
            if (acts) co_await member->Action();
        } catch (const Cancelled&) {
            // It has died in the middle of its turn.
        }
        // The sweep has to come before the two lines below, since both work with the team as it is
        // without its dead.
        goesOn = VerifyTeam(kEnemyTeam) && VerifyTeam(kHeroTeam);
        if (acts) onProgressUpdate.Raise(Progress());
        if (++currentMembers < teamMember->GetTeam(currentTeams).size()) continue;
        currentTeams = (currentTeams + 1) % TeamManager::TeamCount;
        currentMembers = 0;
    }
    matchEnd->MatchEnd();
}

bool GameMatchManager::VerifyTeam(int team) {
    Units& members = teamMember->GetTeam(team);
    // Walking backwards lets erase work in place: it returns the position after the gap, and the
    // next step goes to the unit before it.
    for (auto at = members.end(); at != members.begin();) {
        UnitController& member = **--at;
        if (member.IsAlive()) continue;
        at = members.erase(at);
        deathMembers.push_back(member.Node());
        // Only enemies give their body back to the pool; the hero keeps its own for a revival.
        if (team != kEnemyTeam) continue;
        enemyDie.Raise();
        enemiesPool->ReturnToPool(*member.CurrentInfo(), member.Graphic());
    }
    return teamMember->IsAlive(team);
}

float GameMatchManager::Progress() const {
    float health = 0;
    for (const auto& enemy : teamMember->GetEnemies())
        health += enemy->GetHealthPercent();
    // The count is the one taken when the match was loaded, so a dead enemy counts as 0. With four
    // enemies, one dead, one at half health and two unhurt, the result is 2.5 / 4 = 0.625.
    return health / static_cast<float>(teamMember->EnemiesCount());
}

}  // namespace mm
