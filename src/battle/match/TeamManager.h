#pragma once

#include <array>
#include <limits>

#include "battle/units/UnitController.h"

namespace mm {

// The searches for targets. They pass over the dead.
class ITeamPosition {
public:
    struct Nearest {
        Ref<UnitController> unit;
        // Squared, and negative for a unit behind the searcher, which so comes before any in front.
        float distance = std::numeric_limits<float>::max();
    };

    // Among equals, the last of the team.
    virtual Nearest GetNearestController(int teamIndex, vec3 position, const Units& ignore) const = 0;
    // Adds the team's members that have a foe in range.
    virtual void GetControllerCanAttack(int teamIndex, Units& units) const = 0;

protected:
    ~ITeamPosition() = default;
};

// The hero's side and the enemies.
class TeamManager final : public Object, public ITeamPosition {
public:
    static constexpr int TeamCount = 2;

    // In the order of their turns. The dead stay until the turn in which they died is over.
    Units& GetTeam(int team) { return members.at(static_cast<size_t>(team)); }
    const Units& GetTeam(int team) const { return members.at(static_cast<size_t>(team)); }
    const Units& GetEnemies() const { return GetTeam(kEnemyTeam); }
    bool IsAlive(int team) const { return !GetTeam(team).empty(); }

    // How many enemies the match began with.
    int EnemiesCount() const { return enemiesCount; }
    void UpdateEnemyCount() { enemiesCount = static_cast<int>(GetEnemies().size()); }

    Nearest GetNearestController(int teamIndex, vec3 position, const Units& ignore) const override;
    void GetControllerCanAttack(int teamIndex, Units& units) const override;

private:
    std::array<Units, TeamCount> members;
    int enemiesCount = 0;
};

}  // namespace mm
