#pragma once

#include <vector>

#include "battle/units/UnitController.h"
#include "engine/assets/AssetStore.h"

namespace mm {

class ITeamPosition;

// Where the two teams stand, and who can reach whom: Shared<RPGMap>().
class RPGMap : public Asset {
public:
    // How far to the right of its slot an enemy starts walking in.
    static constexpr float ComeInStartOffset = 4;

    std::vector<vec3> localPlayerSlot{{-1.9f, 0, 0.1f}};
    // An enemy walks straight at the hero, so the slots fan out to leave each its own place there. The last
    // two, where the shooters stand, lie no nearer to the camera than the hero: they show their faces.
    std::vector<vec3> localEnemiesSlot{{1.05f, 0, -0.45f}, {0.15f, 0, -2.55f}, {0.45f, 0, 2.35f},
                                       {1.75f, 0, -1.8f},  {1.6f, 0, 2},       {2.12f, 0, 0.1f}};
    // How much farther than its reach a melee enemy of each slot stops from the hero. The last three stand in
    // a second row, in the gaps of the first and, the sixth, behind them, so that four or more beside the
    // hero do not hide each other.
    std::vector<float> enemiesStandOff{0, 0, 0, 1.1f, 1.1f, 1.6f};
    // The screen's width to height for which the slots are laid out, and how far they move toward the centre
    // for each unit by which it is wider.
    float defaultRatio = 9 / 19.5f;
    float offsetRatio = 0.05f;

    // Takes the teams of a battle, and the screen's shape.
    void SetUp(Ref<ITeamPosition> teams);
    ITeamPosition& TeamPosition() const { return *teamPosition; }

    void UpdateRatio(vec2 screenSize) { currentRatio = screenSize.x / screenSize.y; }
    // Shifted for the current screen. Team 0 is the hero's; a slot that the team lacks throws.
    vec3 SlotPosition(int teamIndex, int slotIndex) const;
    // From the hero's slot to the first enemy's, unshifted.
    float MapSize() const { return glm::distance(localPlayerSlot.at(0), localEnemiesSlot.at(0)); }
    vec3 GetPositionSlot(const IUnitControllerInfo& unit) const;
    // Also fits an enemy's steps to its way to the hero.
    void SetPositionBySlot(UnitController& unit) const;

    // The unit's nearest foe, if that is within the range.
    Ref<UnitController> CanAttack(const IUnitControllerInfo& unit, float attackRange) const;
    // The team's living member that is nearest to the point, if there is any beside those to ignore.
    Ref<UnitController> GetClosestAlly(vec3 point, int teamIndex, const Units& ignore) const;

private:
    Ref<ITeamPosition> teamPosition;
    float currentRatio = defaultRatio;
};

}  // namespace mm
