#pragma once

#include <cstdint>

namespace mm {

// The player's level, which follows from the experience. The launch's one is Shared<RPGUserInfo>().
class RPGUserInfo {
public:
    struct Standing {
        int level = 1;
        // Experience gained within the level, and how much the level takes in all.
        int intoLevel = 0;
        int span = static_cast<int>(Level2Exp(1));

        float Progress() const { return static_cast<float>(intoLevel) / static_cast<float>(span); }
    };

    // The experience with which that many levels are finished, and its inverse.
    static constexpr std::int64_t Level2Exp(std::int64_t levels) { return (50 * levels + 350) * levels; }
    static double Exp2Level(int exp);
    static Standing Calculator(int exp);

    void Load(int exp) { current = Calculator(exp); }
    const Standing& Current() const { return current; }
    int GetLevel() const { return current.level; }
    float GetLevelProgress() const { return current.Progress(); }

private:
    Standing current;
};

}  // namespace mm
