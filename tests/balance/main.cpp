/*
 * Parses the command line, plays the chosen kinds of games and answers 0 or 1 by whether the
 * report's targets held. Each chosen kind prints its heading, has its seeds played by
 * `Seeds::Play` in child processes, and hands the gathered runs to one shared `Report`, whose
 * verdict covers them all. The figures of a kind come after all its seeds are back.
 */
#include <fmt/core.h>

#include "balance/Report.h"
#include "balance/Seeds.h"
#include "host/CommandLine.h"

namespace mm {
namespace {

// A single battle is quick, and its targets are told in tenths.
constexpr int kBattlesPerSeed = 10;

struct Player {
    std::string_view name;
    std::string_view description;
    Habits habits;
};

constexpr std::array<Player, 5> kPlayers{{
    {"steady", "three runs a day, any card", {}},
    {"binge", "all in one day, any card", {.runsPerDay = std::numeric_limits<int>::max()}},
    {"keen", "two runs a day, the dearest card", {.runsPerDay = 2, .taste = Bot::Taste::DearestCard}},
    {"axe", "three runs a day, any card, the lumberjack", {.favourite = "Bram"}},
    {"shotgun", "two runs a day, any card, the gunner", {.favourite = "Pepper", .runsPerDay = 2}},
}};

// `seeds` is a copy, so the caller's range stays as it was. First 1 and count 10 become first 10
// and count 100, which are the seeds 10 to 109; starting from 11 begins at 110, so ranges that do
// not overlap stay apart here too.
Runs PlayBattles(Seeds seeds, Run (*play)(std::uint32_t)) {
    seeds.first *= kBattlesPerSeed;
    seeds.count *= kBattlesPerSeed;
    Runs all;
    for (const Runs& one : seeds.Play([=](std::uint32_t seed) { return Runs{play(seed)}; }))
        all.push_back(one.at(0));
    return all;
}

// `only` is a list of names; an empty one stands for all.
bool PlayAndReport(const Seeds& seeds, std::string_view only) {
    bool anyChosen = false;
    const auto begins = [&](std::string_view name, std::string_view description) {
        // The commas on both sides match whole names: "axe" is found in ",keen,axe," but "ax" is
        // not.
        if (!only.empty() && fmt::format(",{},", only).find(fmt::format(",{},", name)) == std::string::npos)
            return false;
        fmt::print("{}: {}\n", name, description);
        // Puts the heading out before the seeds are played, even where stdout is buffered by the
        // block.
        std::fflush(stdout);
        return anyChosen = true;
    };
    Report report;
    if (begins("first", "a new player in the first chapter"))
        report.FirstChapter(PlayBattles(seeds, PlayFirstChapter));
    if (begins("last", "a fresh hero in the last chapter"))
        report.LastChapterFresh(PlayBattles(seeds, PlayLastChapterFresh));
    for (const Player& player : kPlayers)
        if (begins(player.name, player.description))
            report.Careers(seeds.Play([&](std::uint32_t seed) { return PlayCareer(seed, player.habits); }),
                           player.habits);
    if (!anyChosen) throw std::invalid_argument(fmt::format("nothing is called \"{}\"", only));
    return report.AllTargetsHold();
}

CommandLine::Reader CountInto(int& target) {
    // Text that is no number counts as 0 and is refused, as are 0 and negatives; the target is
    // overwritten even then.
    return [&target](std::string_view text) { return (target = ParseNumber<int>(text).value_or(0)) > 0; };
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    using namespace mm;
    Seeds seeds;
    std::string only;
    CommandLine arguments("balance");
    arguments.AddOption("--seeds", "N", "careers of each kind, and tens of single battles (default: 10)",
                        CountInto(seeds.count));
    arguments.AddOption("--from", "N", "the first seed (default: 1)", CountInto(seeds.first));
    arguments.AddOption("--jobs", "N", "processes at once (default: 3)", CountInto(seeds.jobs));
    arguments.AddOption("--only", "NAME,...", "of first, last, steady, binge, keen, axe, shotgun",
                        [&](std::string_view names) { return !(only = names).empty(); });
    return arguments.Run(argc, argv, [&] {
        fmt::print("Three figures are the least, the median and the most.\n");
        return PlayAndReport(seeds, only) ? 0 : 1;
    });
}
