/*
 * Lends out enemy bodies by template and takes them back. Each queue gives from the front and
 * receives at the back, so a body that is still finishing its death is the last to be reused.
 */
#include "battle/match/EnemiesPool.h"

#include "battle/bodies/UnitGraphic.h"
#include "engine/core/Shared.h"

namespace mm {

UnitGraphic& EnemiesPool::GetEnemiesGraphic(const UnitInfo& info) {
    auto& idle = enemiesPool[info.graphic];
    if (idle.empty())
        idle.push_back(Shared<AssetStore>().Instantiate(info.graphic, Node()).Get<UnitGraphic>());
    UnitGraphic& body = *idle.front();
    idle.pop_front();
    body.SetSkin(info.skinIndex);
    return body;
}

void EnemiesPool::ReturnToPool(const UnitInfo& info, UnitGraphic& body) {
    tween::Kill(body.Node());
    body.Node().SetParent(Node(), true);
    enemiesPool[info.graphic].push_back(body);
}

}  // namespace mm
