/*
 * A walk-in moves only the enemies' bodies, since their controllers stand on their slots from the
 * start and the bodies slide to meet them.
 */
#include "battle/match/WalkIn.h"

#include "battle/arena/RPGMap.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/units/PlayerController.h"
#include "engine/core/Shared.h"

namespace mm {

void PlaceForWalkIn(UnitController& enemy) {
    Shared<RPGMap>().SetPositionBySlot(enemy);
    enemy.Graphic().Node().SetLocalPosition(kRight * RPGMap::ComeInStartOffset);
}

Task<> WalkIn(PlayerController& hero, Ref<RPGMapGraphicMove> ground, Units enemies, RPGTimeConfig time) {
    hero.GraphicRun(*ground, true, time.RunSeconds());
    // This wait and the next add up to RunSeconds, by default 0.35 + 1 = 1.35, so the hero stops
    // as the enemies arrive.
    co_await Seconds(time.timeWaitEnemyStartMove);
    for (const auto& enemy : enemies)
        tween::LocalMove(enemy->Graphic().Node(), vec3(0), time.timeEnemyComeIn)
            .SetEase(time.enemyComeInCurve);
    co_await Seconds(time.timeEnemyComeIn);
    hero.GraphicRun(*ground, false, 0);
}

}  // namespace mm
