#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "playtest/Bot.h"

namespace mm {

inline constexpr int kChapterCount = 10;
inline constexpr std::array<std::string_view, 5> kCardRarities{"Common", "Uncommon", "Rare", "Epic",
                                                               "Legendary"};

// How someone plays. Nobody watches an ad or aims.
struct Habits {
    // The hero to fight with as soon as it can be had.
    std::string_view favourite = "Wren";
    int runsPerDay = 3;
    Bot::Taste taste = Bot::Taste::AnyCard;
};

// One try at a chapter, as the screen told it.
struct Run {
    static constexpr size_t kMostDrops = 15;

    int day = 1;
    int chapter = 1;
    bool withFavourite = false;
    bool won = false;
    double seconds = 0;
    int coins = 0;
    int exp = 0;
    // A drop follows every wave but the last.
    size_t dropCount = 0;
    std::array<int, kMostDrops> ballsPaid{};
    std::array<int, kCardRarities.size()> cardsOffered{};

    size_t LastWave() const { return dropCount + 1; }
};
using Runs = std::vector<Run>;

// Each of these begins on an empty data folder, and throws when the player gets stuck.

// The battle with which the game opens.
Run PlayFirstChapter(std::uint32_t seed);
// With a hero that has nothing: the chapter is opened in the save.
Run PlayLastChapterFresh(std::uint32_t seed);
// The newest chapter again and again, spending all that it pays, until the last is won or patience ends.
Runs PlayCareer(std::uint32_t seed, const Habits& habits);

}  // namespace mm
