/*
 * Turns slot numbers into places on the ground, and finds the units near a place. SlotPosition
 * reads the slot tables and shifts them for the screen's shape; placing a unit and fitting an
 * enemy's steps both go through it. SetUp has to come first, since the searches use the teams it
 * stores.
 */
#include "battle/arena/RPGMap.h"

#include "battle/bodies/UnitGraphic.h"
#include "battle/match/TeamManager.h"
#include "engine/device/Devices.h"

namespace mm {

void RPGMap::SetUp(Ref<ITeamPosition> teams) {
    teamPosition = teams;
    UpdateRatio(Screen().Size());
}

vec3 RPGMap::SlotPosition(int teamIndex, int slotIndex) const {
    vec3 slot = (teamIndex == 0 ? localPlayerSlot : localEnemiesSlot).at(static_cast<size_t>(slotIndex));
    const float shift = (currentRatio - defaultRatio) * offsetRatio;
    // Both sides move toward the centre on a wide screen: at a ratio of 0.6 a slot at -1.9 goes to
    // about -1.893. A narrower screen makes the shift negative, which moves them outward.
    slot.x += slot.x < 0 ? shift : -shift;
    return slot;
}

vec3 RPGMap::GetPositionSlot(const IUnitControllerInfo& unit) const {
    return SlotPosition(unit.TeamIndex(), unit.TeamPositionIndex());
}

void RPGMap::SetPositionBySlot(UnitController& unit) const {
    const vec3 slot = GetPositionSlot(unit);
    unit.SetLocalPosition(slot, true);
    if (unit.TeamIndex() == kEnemyTeam)
        unit.Graphic().SetAttackRange(glm::distance(slot, SlotPosition(kHeroTeam, 0)),
                                      enemiesStandOff.at(static_cast<size_t>(unit.TeamPositionIndex())));
}

Ref<UnitController> RPGMap::CanAttack(const IUnitControllerInfo& unit, float attackRange) const {
    const auto nearest = teamPosition->GetNearestController(unit.OpposingTeam(), unit.GetCPosition(), {});
    // The distance is compared as a square, so a range of 3 accepts up to 9.
    return nearest.distance <= attackRange * attackRange ? nearest.unit : nullptr;
}

Ref<UnitController> RPGMap::GetClosestAlly(vec3 point, int teamIndex, const Units& ignore) const {
    return teamPosition->GetNearestController(teamIndex, point, ignore).unit;
}

}  // namespace mm
