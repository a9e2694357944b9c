/*
 * Both searches walk the team's list from its end and pass over the dead, who may still be in it
 * until their turn is over.
 */
#include "battle/match/TeamManager.h"

#include <ranges>

#include "battle/bodies/UnitGraphic.h"
#include "toolkit/extensions/ArrayExtension.h"

namespace mm {

using ArrayExtension::checkExist;

ITeamPosition::Nearest TeamManager::GetNearestController(int teamIndex, vec3 position,
                                                         const Units& ignore) const {
    Nearest nearest;
    for (const auto& member : GetTeam(teamIndex) | std::views::reverse) {
        if (!member->IsAlive() || checkExist(ignore, member)) continue;
        const vec3 way = member->GetCPosition() - position;
        // For enemies, behind means a smaller x than the searcher's. From x 0, an enemy at -2
        // scores -4 and one at 1 scores 1, so the former wins.
        const bool isBehind = teamIndex == kEnemyTeam ? way.x < 0 : way.x > 0;
        const float distance = isBehind ? -glm::dot(way, way) : glm::dot(way, way);
        if (distance < nearest.distance) nearest = {member, distance};
    }
    return nearest;
}

// Units already in the list stay and are not added twice.
void TeamManager::GetControllerCanAttack(int teamIndex, Units& units) const {
    for (const auto& member : GetTeam(teamIndex) | std::views::reverse)
        if (member->IsAlive() && member->Graphic().CanAttack() && !checkExist(units, member))
            units.push_back(member);
}

}  // namespace mm
