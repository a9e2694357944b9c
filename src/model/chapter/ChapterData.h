#pragma once

#include <string>
#include <vector>

#include "model/hero/UnitInfo.h"

namespace mm {

struct EnemyAttributes {
    Ref<UnitInfo> info;
    // Multiplies the unit's HP, Attack and Defense.
    float strength = 1;
    // Its slot in the arena.
    int position = 0;
};

struct EnemyMatch {
    static constexpr int kSlotCount = 6;

    bool isBossWave = false;
    std::vector<EnemyAttributes> enemies;
};

struct EnemyWave {
    // The wave bar has a marker for each.
    static constexpr int kMostMatches = 5;

    std::vector<EnemyMatch> matches;
};

// A chapter's name and look.
class ChapterTheme final : public Asset {
public:
    std::string themeName;
    // The keys of two templates: the island on the home page, "island/<model>", and the battle's ground,
    // "arena/<theme>".
    std::string mainMenuObject;
    std::string mapObject;
};

// The waves of one chapter and what it pays.
class ChapterData final : public IdentityData {
public:
    // A chapter's id is this plus its index.
    static constexpr int kFirstId = 32005000;

    int expBase = 0;
    // Experience for each wave reached.
    int expMultiplier = 7;
    int coinBase = 0;
    std::vector<EnemyWave> waves;
    Ref<ChapterTheme> theme;
};

}  // namespace mm
