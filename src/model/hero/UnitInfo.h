#pragma once

#include <string>
#include <vector>

#include "model/identity/IdentityData.h"
#include "model/stats/StatsModifier.h"

namespace mm {

// A kind of fighter: an enemy, or what a hero has in common with one.
class UnitInfo : public IdentityData {
public:
    bool isBoss = false;
    // The key of its body's template, "unit/<body>".
    std::string graphic;
    int skinIndex = 0;
    std::vector<StatsAttribute> baseAttributes;
};

}  // namespace mm
