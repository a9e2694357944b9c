// Plays the real game from the save in --data to one scene, and prints that scene's figures beside their
// targets. `bench/run` prepares the saves.
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <map>

#include "engine/core/Shared.h"
#include "engine/render/Noise.h"
#include "host/CommandLine.h"
#include "minigame/balls/InGameBalls.h"
#include "model/save/UserData.h"
#include "playtest/Bot.h"

namespace mm {
namespace {

using Cost = Driver::FrameCost;

constexpr int kFrames = 600;
// The rasteriser compiles a shader for each kind of drawing when it first meets it.
constexpr double kWarmUpSeconds = 1;
constexpr double kSettleSeconds = 2;
constexpr double kChapterSeconds = 900;

// Any relation other than "<=" is judged as "at least". A missed target is only printed; it does
// not stop the scene or change the exit code.
void Report(std::string_view what, double figure, std::string_view relation, double target) {
    const bool isMet = relation == "<=" ? figure <= target : figure >= target;
    fmt::print("  {:<44}{:>8.2f}   {} {:<6} {}\n", what, figure, relation, target, isMet ? "met" : "MISSED");
}

void Report(std::string_view what, double figure) {
    fmt::print("  {:<44}{:>8.2f}\n", what, figure);
}

// VmHWM is the peak of the resident memory, VmRSS its present size.
double Megabytes(std::string_view field) {
    // Linux lists a name with a colon, then a number in kB, so the prefix match finds the name and
    // the next read takes the number: 225280 gives 220 MB.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word.starts_with(field) && status >> kilobytes) return kilobytes / 1024;
    throw std::runtime_error("the system does not tell the memory in use");
}

void Require(bool isSo, std::string_view what) {
    if (!isSo) throw std::runtime_error(fmt::format("the game did not reach {}", what));
}

// What a frame is compared with: three textured, half-clear quads over the whole screen.
class Yardstick {
public:
    // Each corner's unit coordinate serves twice: scaled by the screen size it is the position,
    // and unscaled it is the texture coordinate. Every byte of the texture is 0x80, so alpha is
    // about half and each quad has to be blended with what lies below.
    explicit Yardstick(ivec2 screen) {
        constexpr int kTexels = 256;
        texture.size = ivec2(kTexels);
        texture.pixels.assign(kTexels * kTexels * sizeof(PackedColor), 0x80);
        const vec2 size(screen);
        const auto corner = [&](vec2 at) { return Vertex2D{at * size, at, Premultiplied(kWhite)}; };
        list.Begin(screen);
        for (int quad = 0; quad < 3; ++quad)
            list.AddQuad(texture, {vec2(0), size},
                         {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    DrawList list;

private:
    Texture texture;
};

// Each public method is one scene, run once on a fresh object. The scenes steer the game through
// the driver and the bot, and those that measure frames pass through Record and then ReportFrames,
// which share yardstickMs.
class Scenes {
public:
    explicit Scenes(const Driver::Options& options) : driver(options) {}

    void Home() {
        OpenMenu();
        MeasureStill();
    }

    void Inventory() {
        OpenMenu();
        Press("InventoryTab");
        MeasureStill();
    }

    void Merge() {
        OpenMenu();
        Press("InventoryTab");
        Press("Merge");
        Require(TakeLook().HasScreen("MergeGearViewElement"), "the merge screen");
        MeasureStill();
    }

    // Every frame from the boss's entrance to its end, of as many runs of the save's chapter as that takes. A
    // won chapter is played again, so that no run meets a chapter too hard for the hero.
    void Boss() {
        std::vector<Cost> costs;
        const int chapter = Shared<PlayerData>().GetRPG().ChapterIndex;
        while (costs.size() < kFrames) {
            // Put back before every run, because finishing a chapter can move the index on.
            Shared<PlayerData>().GetRPG().ChapterIndex = chapter;
            StartChapter();
            Require(bot.PlayUntil("BOSS", kChapterSeconds), "a boss");
            Record(costs, [] { return TakeLook().Shows("Waves "); });
            // Record leaves out a warm-up second on every call, so a very short first fight may
            // yield no frame at all. Later runs pass this check on the frames already gathered.
            Require(!costs.empty(), "a fight with the boss");
            FinishChapter();
        }
        ReportFrames(costs);
    }

    // No gun fires that many, so the board is kept filled from along its top.
    void Drop() {
        constexpr size_t kBalls = 400;
        StartChapter();
        Require(driver.Until([] { return TakeLook().Shows("Waves "); }, kChapterSeconds), "a wave");
        // The text has to be seen first; otherwise its absence before the wave would pass for the
        // drop.
        Require(driver.Until([] { return !TakeLook().Shows("Waves "); }, kChapterSeconds), "a drop");
        driver.Wait(kSettleSeconds);
        driver.Tap(vec2(driver.ScreenSize()) / 2.0f);
        InGameBalls& balls = Shared<InGameBalls>();
        Require(driver.Until([&] { return !balls.LiveBalls().empty(); }, kSettleSeconds), "a shot");
        // The first ball of a real shot shows where balls enter the board, and the added ones are
        // scattered around that point.
        const vec3 muzzle = balls.LiveBalls().front()->GetBodyInfo().position;
        Noise noise(1);
        std::vector<size_t> counts;
        // Record calls this before every frame, so the board is topped up each time and a count is
        // never below 400. The counts include the warm-up frames, which the costs do not.
        const auto fill = [&] {
            while (balls.LiveBalls().size() < kBalls)
                balls.SpawnBall(muzzle + vec3(noise.Range(-1, 0), 0, noise.Range(-3, 3)), vec3(0), 0);
            counts.push_back(balls.LiveBalls().size());
            return true;
        };
        std::vector<Cost> costs;
        Record(costs, fill);
        std::ranges::sort(counts);
        Report("balls in the median frame", static_cast<double>(counts[counts.size() / 2]));
        ReportFrames(costs);
    }

    // A frame a second is drawn, so that the backend's copies of meshes count too.
    void Chapters() {
        constexpr int kChapters = 50, kSettledAfter = 10;
        constexpr double kNoiseMegabytes = 2;
        double settled = 0;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            StartChapter();
            // The bot plays for up to one game second at a time; each time neither end is in
            // sight, one frame is built and drawn.
            while (!bot.PlayUntil("MainMenuElement", 1) && !IsOver(TakeLook()))
                driver.TimeDrawing(driver.BuildFrame());
            FinishChapter();
            // The first ten chapters may fill caches, so growth is counted from here. With a peak
            // of 180 MB now and 181.5 MB after the last chapter, the growth is 1.5 MB and meets
            // the limit of 2.
            if (chapter == kSettledAfter) settled = Megabytes("VmHWM");
        }
        Report("peak memory, MB", Megabytes("VmHWM"), "<=", 220);
        Report("its growth from the 10th to the 50th, MB", Megabytes("VmHWM") - settled,
               "<=", kNoiseMegabytes);
    }

    // Divides the game's own seconds by those of a steady clock: a chapter of 300 game seconds
    // played in 10 real ones gives 30, which just meets the target. The way through the menu is
    // over before either clock is read.
    void Undrawn() {
        StartChapter();
        const double gameStart = driver.Seconds();
        const auto start = std::chrono::steady_clock::now();
        FinishChapter();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        Report("times real time, the bot's looks included", (driver.Seconds() - gameStart) / taken.count(),
               ">=", 30);
    }

    std::string picture;

private:
    static bool IsOver(const Look& look) { return look.FindControl("Continue"); }

    // The time limits are in game seconds. The wait after the tap lets the new screen settle
    // before anything is measured or pressed.
    void Press(std::string_view name) {
        Require(driver.Until([&] { return TakeLook().FindControl(name); }, kChapterSeconds), name);
        driver.Tap(name);
        driver.Wait(kSettleSeconds);
    }

    void OpenMenu() {
        Require(bot.PlayUntil("Play", kChapterSeconds), "the menu");
        driver.Wait(kSettleSeconds);
        // The menu may be covered during the wait, so Play is sought again before the caller goes
        // on.
        Require(bot.PlayUntil("Play", kChapterSeconds), "the menu");
    }

    void StartChapter() {
        OpenMenu();
        Press("Play");
    }

    void FinishChapter() {
        Require(bot.PlayUntil("Continue", kChapterSeconds), "the chapter's end");
        Press("Continue");
        // The costs noted while the bot played are discarded, so they do not mix with a later
        // measurement.
        driver.TakeCosts();
    }

    // Draws frames until there are enough or `goesOn`, which is called before each, says no. The yardstick is
    // drawn after each, so that both meet the same load on the machine.
    void Record(std::vector<Cost>& costs, const std::function<bool()>& goesOn) {
        const Yardstick yardstick(driver.ScreenSize());
        driver.SetDrawing(true);
        const double warm = driver.Seconds() + kWarmUpSeconds;
        // The count is tested first, so `goesOn` and its side effects do not run once there are
        // enough frames.
        while (costs.size() < kFrames && goesOn()) {
            driver.Wait(Driver::kStep);
            const Cost cost = driver.TakeCosts().back();
            const double quads = driver.TimeDrawing(yardstick.list);
            // Warm-up frames are drawn and timed like the others, but neither list keeps them, so
            // the two lists grow together.
            if (driver.Seconds() < warm) continue;
            costs.push_back(cost);
            yardstickMs.push_back(quads);
            // This is the 150th kept frame. The size passes 150 once even when several runs fill
            // the same list, so one picture is written.
            if (costs.size() == kFrames / 4 && !picture.empty()) driver.Shoot(picture);
        }
        // Play between recordings then goes on without the cost of drawing.
        driver.SetDrawing(false);
    }

    void MeasureStill() {
        std::vector<Cost> costs;
        Record(costs, [] { return true; });
        ReportFrames(costs);
        Report("allocations in the median frame", Percentile(costs, &Cost::allocations, 50), "<=", 0);
        Report("allocations in 99 frames of 100", Percentile(costs, &Cost::allocations, 99), "<=", 0);
    }

    // Needs at least one recorded frame, since the medians index into the lists. It takes the
    // physics time out of logicMs in place, so a second call with the same costs would subtract it
    // twice.
    void ReportFrames(std::vector<Cost>& costs) {
        for (Cost& cost : costs)
            cost.logicMs -= cost.physicsMs;
        std::ranges::sort(yardstickMs);
        const double quads = yardstickMs[yardstickMs.size() / 2];
        const double frame = Percentile(costs, &Cost::frameMs, 50);
        Report("three blended quads, ms", quads);
        Report("median frame, ms", frame);
        // Dividing by the quads takes out much of the machine's speed: a frame of 8 ms beside
        // quads of 2.5 ms gives 3.2, which meets the target.
        Report("median frame / quads", frame / quads, "<=", 4);
        Report("99 frames in 100, ms", Percentile(costs, &Cost::frameMs, 99), "<=", 16.7);
        Report("median logic without physics, ms", Percentile(costs, &Cost::logicMs, 50), "<=", 1);
        Report("most draw calls", Percentile(costs, &Cost::drawCalls, 100), "<=", 60);
        Report("peak memory, MB", Megabytes("VmHWM"), "<=", 220);
    }

    Driver driver;
    // The bot is bound to the driver, so the driver must be declared first.
    Bot bot{driver, 1};
    std::vector<double> yardstickMs;
};

// The transparent comparison lets `find` take a string_view without building a string.
const std::map<std::string, void (Scenes::*)(), std::less<>> kScenes{
    {"home", &Scenes::Home},       {"inventory", &Scenes::Inventory}, {"merge", &Scenes::Merge},
    {"boss", &Scenes::Boss},       {"drop", &Scenes::Drop},           {"chapters", &Scenes::Chapters},
    {"undrawn", &Scenes::Undrawn},
};

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    using namespace mm;
    auto scene = kScenes.find("home");
    std::string picture;
    CommandLine arguments("smoothness", "a temporary one", "540x1170");
    // The lookup both stores the choice and tells whether the name is known. An unknown name
    // leaves `scene` at the end of the map, where it must not be dereferenced.
    arguments.AddOption("--scene", "NAME", "home, inventory, merge, boss, drop, chapters or undrawn",
                        [&](std::string_view name) { return (scene = kScenes.find(name)) != kScenes.end(); });
    arguments.AddOption("--shot", "FILE", "write one of the measured frames as PNG",
                        [&](std::string_view file) { return !(picture = file).empty(); });

    return arguments.Run(argc, argv, [&] {
        constexpr double kNewYear2026 = 1767268800;
        // A fixed start time gives every run the same clock, whatever the day on which it is run.
        Driver::Options options{.dataFolder = arguments.dataFolder, .unixTime = kNewYear2026};
        options.size = arguments.size.value_or(options.size);
        Scenes scenes(options);
        scenes.picture = picture;
        (scenes.*scene->second)();
        return 0;
    });
}
