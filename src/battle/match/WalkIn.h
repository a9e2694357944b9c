#pragma once

#include "battle/speed/RPGTimeConfig.h"
#include "battle/units/UnitController.h"

namespace mm {

class PlayerController;
class RPGMapGraphicMove;

// Puts an enemy on its slot, with its body waiting off the screen.
void PlaceForWalkIn(UnitController& enemy);
// The hero runs, and the ground brings the waiting enemies to their slots.
Task<> WalkIn(PlayerController& hero, Ref<RPGMapGraphicMove> ground, Units enemies, RPGTimeConfig time);

}  // namespace mm
