#pragma once

#include "battle/speed/RPGTimeConfig.h"

namespace mm {

// content/battle.json.
struct BattleSettings {
    // A bad file throws a ContentError.
    static BattleSettings Load();

    // The shots of a ball drop, beside one for each enemy of its wave.
    int baseBall = 0;
    RPGTimeConfig time;
};

}  // namespace mm
