#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"

namespace mm {

class UnitGraphic;
class UnitInfo;

// Keeps the bodies of dead enemies for later matches.
class EnemiesPool : public Component {
public:
    // The body of that kind that has waited longest, or a new one, in the unit's skin.
    UnitGraphic& GetEnemiesGraphic(const UnitInfo& info);
    // The body stays where it is, to finish dying.
    void ReturnToPool(const UnitInfo& info, UnitGraphic& body);

private:
    // By the key of their template.
    std::map<std::string, std::deque<Ref<UnitGraphic>>> enemiesPool;
};

}  // namespace mm
