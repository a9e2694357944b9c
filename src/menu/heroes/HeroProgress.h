#pragma once

#include <optional>
#include <string>

#include "model/hero/HeroInfo.h"

namespace mm {

// How far the player has come with a hero.
struct HeroProgress {
    // 0 is locked, and 1 shows no star yet.
    int star = 0;
    int pieces = 0;
    // For the unlock or the next star. None at the highest.
    std::optional<int> pieceNeed;

    // As the save has it now.
    static HeroProgress Of(const HeroInfo& hero);

    bool IsLocked() const { return star == 0; }
    bool CanUpgrade() const { return pieceNeed && pieces >= *pieceNeed; }
    // The bar begins under its icon, so it is never empty.
    float BarValue() const;
    std::string BarText() const;
};

}  // namespace mm
