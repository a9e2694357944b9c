/*
 * Boils runs down to figures, prints them and judges them against fixed targets. Where and Joined
 * choose the runs, Measure draws one number from each item into a Sample, and the Sample gives
 * least, median and most. The three public reports differ in what they are fed: single battles for
 * the first and the last chapter, whole careers for the third. Each verdict goes through Judge,
 * which prints a line and remembers in allHold whether a target was missed.
 */
#include "balance/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace mm {
namespace {

constexpr double kShortestFirstChapter = 120, kLongestFirstChapter = 240;
constexpr int kFewestRuns = 20, kMostRuns = 60, kMostTries = 10;

// Measurements of one thing.
class Sample {
public:
    // Keeps the values sorted, which At relies on to find a percentile by index.
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }

    // Rounds the index down, so of four values the median is the second: 3 * 50 / 100 is 1. An
    // empty sample gives 0, not an error.
    double At(size_t percent) const {
        return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
    }
    double Least() const { return At(0); }
    double Median() const { return At(50); }
    double Most() const { return At(100); }
    double Sum() const { return std::accumulate(values.begin(), values.end(), 0.0); }
    std::string Spread() const { return fmt::format("{:.0f}/{:.0f}/{:.0f}", Least(), Median(), Most()); }

private:
    std::vector<double> values;
};

// The figure may be a data member, a member function or a lambda, since std::invoke takes them
// all.
Sample Measure(const auto& items, auto figure) {
    Sample sample;
    for (const auto& item : items)
        sample.Add(static_cast<double>(std::invoke(figure, item)));
    return sample;
}

// Works on its own copy, so the caller's runs stay whole and can be filtered again.
Runs Where(Runs runs, auto condition) {
    std::erase_if(runs, std::not_fn(condition));
    return runs;
}

Runs Joined(const std::vector<Runs>& careers) {
    Runs all;
    for (const Runs& career : careers)
        all.insert(all.end(), career.begin(), career.end());
    return all;
}

// Stays in whole numbers: 18 of 20 holds as 180 >= 180, while 17 of 20 does not. None of none
// holds.
bool NineInTen(size_t some, size_t all) {
    return some * 10 >= all * 9;
}

// One number per career, and 0 for a career that never reached the chapter, which pulls the least
// and the median down.
Sample Tries(const std::vector<Runs>& careers, int chapter) {
    return Measure(careers,
                   [=](const Runs& career) { return std::ranges::count(career, chapter, &Run::chapter); });
}

// Divides total reward by total time, so long runs weigh more: 100 coins in 60 s and 100 in 180 s
// make 50 a minute, not the mean of the two rates.
double PerMinute(const Runs& runs, int Run::* reward) {
    return runs.empty() ? 0 : 60 * Measure(runs, reward).Sum() / Measure(runs, &Run::seconds).Sum();
}

void PrintChapters(const std::vector<Runs>& careers) {
    constexpr const char* kRow = "  {:>7} {:>8} {:>5} {:>8} {:>12} {:>11} {:>11} {:>10} {:>8}\n";
    fmt::print(kRow, "chapter", "tries", "mean", "win (s)", "lost in wave", "first drop", "best drop",
               "coins/min", "exp/min");
    const Runs all = Joined(careers);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        // Winning time and drops are taken from won runs, the wave from lost ones, but the rewards
        // per minute from both, as a loss pays too.
        const Runs runs = Where(all, [=](const Run& run) { return run.chapter == chapter; });
        const Runs won = Where(runs, &Run::won);
        const Runs lost = Where(runs, std::not_fn(&Run::won));
        fmt::print(
            kRow, chapter, Tries(careers, chapter).Spread(),
            fmt::format("{:.1f}", static_cast<double>(runs.size()) / static_cast<double>(careers.size())),
            std::round(Measure(won, &Run::seconds).Median()),
            lost.empty() ? "-" : Measure(lost, &Run::LastWave).Spread(),
            Measure(won, [](const Run& run) { return run.ballsPaid[0]; }).Spread(),
            Measure(won, [](const Run& run) { return std::ranges::max(run.ballsPaid); }).Spread(),
            std::round(PerMinute(runs, &Run::coins)), std::round(PerMinute(runs, &Run::exp)));
    }
}

}  // namespace

void Report::FirstChapter(const Runs& runs) {
    const Runs won = Where(runs, &Run::won);
    const Sample seconds = Measure(won, &Run::seconds);
    Judge(NineInTen(won.size(), runs.size()), fmt::format("won {} of {}", won.size(), runs.size()),
          "9 in 10");
    // Without a single win the sample is empty and its least is 0, so this target is missed as
    // well.
    Judge(seconds.Least() >= kShortestFirstChapter && seconds.Most() <= kLongestFirstChapter,
          fmt::format("in {} s", seconds.Spread()), "2 to 4 minutes");
    fmt::print("  the first drop pays {} balls\n",
               Measure(runs, [](const Run& run) { return run.ballsPaid[0]; }).Spread());
}

void Report::LastChapterFresh(const Runs& runs) {
    const Runs lost = Where(runs, std::not_fn(&Run::won));
    Judge(NineInTen(lost.size(), runs.size()), fmt::format("lost {} of {}", lost.size(), runs.size()),
          "9 in 10");
    // A run's last wave is its drop count plus one, so a loss before any drop counts as wave 1.
    fmt::print("  in wave {}\n", Measure(lost, &Run::LastWave).Spread());
}

void Report::Careers(const std::vector<Runs>& careers, const Habits& habits) {
    PrintChapters(careers);

    const Sample length = Measure(careers, &Runs::size);
    Judge(length.Least() >= kFewestRuns && length.Most() <= kMostRuns,
          fmt::format("{} runs", length.Spread()), fmt::format("{} to {}", kFewestRuns, kMostRuns));

    // The worst single career decides, not the average over careers.
    double mostTries = 0;
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        mostTries = std::max(mostTries, Tries(careers, chapter).Most());
    Judge(mostTries <= kMostTries, fmt::format("{} tries at one chapter", mostTries),
          fmt::format("{} at most", kMostTries));

    // A loss pays nearly all of a win's coins, so it must not be quick to come by.
    const Runs lost = Where(Joined(careers), std::not_fn(&Run::won));
    const auto atOnce = std::ranges::count(lost, 1U, &Run::LastWave);
    Judge(atOnce == 0, fmt::format("{} of {} losses in the first wave", atOnce, lost.size()), "none");

    // Reads the last run of each career, so no career may be empty.
    const auto crowned = std::ranges::count_if(
        careers, [](const Runs& career) { return career.back().won && career.back().withFavourite; });
    // Day 0 stands for a career in which the favourite never fought: first days 3 and 5 and one
    // such career print as 0/3/5.
    const Sample firstDay = Measure(careers, [](const Runs& career) {
        const auto first = std::ranges::find_if(career, &Run::withFavourite);
        return first == career.end() ? 0 : first->day;
    });
    Judge(crowned > 0,
          fmt::format("{} joins on day {} and wins the last chapter in {} of {} careers", habits.favourite,
                      firstDay.Spread(), crowned, careers.size()),
          "can win");

    std::vector<std::string> offers;
    bool allMet = true;
    for (size_t rarity = 0; rarity < kCardRarities.size(); ++rarity) {
        // The inner Measure adds up one career's offers and the outer one keeps a total per
        // career. The least total must be above 0, so one career that never saw a rarity misses
        // the target, though the medians are what gets printed.
        const Sample met = Measure(careers, [=](const Runs& career) {
            return Measure(career, [=](const Run& run) { return run.cardsOffered[rarity]; }).Sum();
        });
        allMet = allMet && met.Least() > 0;
        offers.push_back(fmt::format("{} {}", met.Median(), kCardRarities[rarity]));
    }
    Judge(allMet, fmt::format("is offered {} cards", fmt::join(offers, ", ")), "every rarity");
}

void Report::Judge(bool holds, std::string_view figure, std::string_view target) {
    // Once a target is missed allHold stays false, whatever is judged later.
    allHold = allHold && holds;
    fmt::print("  {} {} ({})\n", holds ? "ok    " : "MISSED", figure, target);
}

}  // namespace mm
