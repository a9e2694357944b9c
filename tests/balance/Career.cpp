/*
 * Plays battles with a bot, each time from an empty data folder, and returns what the screen told
 * of them as runs. A Sitting is one launch of the game; Fight takes looks, notes the offers and
 * lets the bot answer until an end screen shows. In a career, errands between battles spend the
 * rewards, and the sittings share one folder, which carries progress from day to day. A player who
 * gets stuck ends in a runtime_error.
 */
#include "balance/Career.h"

#include <algorithm>

#include "balance/Errands.h"
#include "model/save/GameStorage.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr size_t kMostRuns = 100;
constexpr double kLongestRunSeconds = 1800;
constexpr double kSecondsPerDay = 24 * 60 * 60;

// One launch of the game, on a day of the player's life.
struct Sitting {
    Sitting(const TemporaryFolder& folder, std::uint32_t seed, int day, Bot::Taste taste)
        : driver({.dataFolder = folder.Path(),
                  .seed = SeedOf(seed, day),
                  .unixTime = VirtualOperatingSystem().unixTimeAtLaunch + day * kSecondsPerDay}),
          bot(driver, SeedOf(seed, day), taste),
          errands(driver) {}

    static std::uint32_t SeedOf(std::uint32_t seed, int day) {
        // Gives each day its own seed, and keeps careers apart while days stay below 1000: seed 3
        // on day 2 gives 3002.
        return seed * 1000 + static_cast<std::uint32_t>(day);
    }

    // Declared first because the bot and the errands are built from it, and so it also outlives
    // them.
    Driver driver;
    Bot bot;
    Errands errands;
};

// Fight calls this for each look that shows BuyCard, so the bot's answer has to close the offer
// before the next look, or the drop counts twice.
void NoteOffer(const Look& look, Run& run) {
    // The ad would pay the drop once more.
    if (const Look::Control* doubled = look.FindControl("DoubleBalls"))
        run.ballsPaid.at(run.dropCount) = FirstNumber(doubled->text);
    // Raised after the balls are stored, as the count so far is the index of this drop. A drop
    // beyond kMostDrops makes at() throw.
    ++run.dropCount;
    for (size_t rarity = 0; rarity < kCardRarities.size(); ++rarity)
        run.cardsOffered[rarity] +=
            static_cast<int>(std::ranges::count(look.texts, kCardRarities[rarity], &Look::Text::text));
}

void NoteRewards(const Look& look, Run& run) {
    const auto heading = std::ranges::find(look.texts, "Rewards", &Look::Text::text);
    // Coins and exp are the two texts after the heading. Without a heading the distance is 0, so
    // that case throws here too.
    if (look.texts.end() - heading < 3) throw std::runtime_error("the end screen shows no rewards");
    run.coins = FirstNumber(heading[1].text);
    run.exp = FirstNumber(heading[2].text);
}

// From the start of a battle to the tap that leaves its end screen.
Run Fight(Sitting& sitting) {
    Driver& driver = sitting.driver;
    sitting.errands.Await("Pause");
    const double start = driver.Seconds();
    Run run;
    for (Look look = TakeLook(); !look.HasScreen("RPGLoseGameElement"); look = TakeLook()) {
        // The assignment is meant: won follows each look and stays false when the losing screen
        // ends the loop.
        if ((run.won = look.HasScreen("RPGWinGameElement"))) break;
        if (driver.Seconds() - start > kLongestRunSeconds) throw std::runtime_error("a battle does not end");
        if (look.FindControl("BuyCard")) NoteOffer(look, run);
        sitting.bot.Answer(look);
    }
    run.seconds = driver.Seconds() - start;
    sitting.errands.Await("Continue");
    NoteRewards(TakeLook(), run);
    driver.Tap("Continue");
    driver.TakeCosts();  // Nobody reads them, and a career has a million frames.
    return run;
}

bool IsOver(const Runs& runs) {
    return runs.size() >= kMostRuns ||
           (!runs.empty() && runs.back().won && runs.back().chapter == kChapterCount);
}

}  // namespace

Run PlayFirstChapter(std::uint32_t seed) {
    const TemporaryFolder folder;
    Sitting sitting(folder, seed, 1, Bot::Taste::AnyCard);
    return Fight(sitting);
}

Run PlayLastChapterFresh(std::uint32_t seed) {
    const TemporaryFolder folder;
    {
        // This sitting has to end before the next one launches from the same folder and reads the
        // save.
        Sitting first(folder, seed, 1, Bot::Taste::DearestCard);
        first.errands.Await("Pause");
        // The index counts from 0, so chapter 10 is stored as 9.
        Shared<PlayerData>().GetRPG().ChapterIndex = kChapterCount - 1;
        Shared<GameStorage>().Save();
    }
    Sitting sitting(folder, seed, 1, Bot::Taste::DearestCard);
    if (sitting.errands.StartNewestChapter() != kChapterCount)
        throw std::runtime_error("the last chapter did not open");
    return Fight(sitting);
}

Runs PlayCareer(std::uint32_t seed, const Habits& habits) {
    const TemporaryFolder folder;
    Runs runs;
    // Needs at least one run per day, or runs stays empty and the days never end. IsOver is asked
    // in both loops, so a career can end in the middle of a day.
    for (int day = 1; !IsOver(runs); ++day) {
        Sitting sitting(folder, seed, day, habits.taste);
        for (int today = 0; today < habits.runsPerDay && !IsOver(runs); ++today) {
            // The first launch goes straight into battle.
            const bool isFirst = runs.empty();
            const std::string hero =
                isFirst ? Errands::kFirstHero : sitting.errands.SpendAll(habits.favourite);
            const int chapter = isFirst ? 1 : sitting.errands.StartNewestChapter();
            Run& run = runs.emplace_back(Fight(sitting));
            run.day = day;
            run.chapter = chapter;
            run.withFavourite = hero == habits.favourite;
        }
        sitting.errands.Open("HomeTab");
    }
    return runs;
}

}  // namespace mm
