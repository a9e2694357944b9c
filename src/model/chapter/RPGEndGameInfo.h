#pragma once

#include <array>

#include "model/gear/GearType.h"

namespace mm {

// How a chapter ended and what it pays, as the battle hands it to the end screens.
struct RPGEndGameInfo {
    int chapterIndex = 0;
    // The highest unlocked chapter was won, so the next one opens.
    bool isNextChapter = false;
    // The index of the wave reached, and the chapter's number of waves.
    int waveCount = 0;
    int maxWave = 0;
    int coinValue = 0;
    int expValue = 0;
    std::array<int, kGearCount> designRewardType{};
    std::array<int, kGearCount> designRewardAmount{};
};

}  // namespace mm
