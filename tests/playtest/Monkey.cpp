/*
 * Plays the game at random and throws when its state breaks a rule. Play alternates romps, in
 * which each action is followed by a check of the player's record, with a walk back to the home
 * page. Every choice draws from `whim`, so an added or reordered draw changes what a given seed
 * plays.
 */
#include "playtest/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "model/save/UserData.h"

namespace mm {
namespace {

// Between two proofs that the player is not stuck; long enough for a whole chapter.
constexpr double kLongestRomp = 600;
// In the driver's seconds, for one walk home.
constexpr double kPatience = 60;
// The controls that lead out of wherever the player is, the most direct first.
constexpr std::array kWaysOut{"AdClose", "ConsentAccept", "TutorialHand", "Leave",
                              "Close",   "Continue",      "Pause",        "HomeTab"};

void Require(bool condition, std::string_view fault) {
    if (!condition) throw std::runtime_error(std::string(fault));
}

}  // namespace

// A draw of 0.25 makes a romp of 150 s, cut short at the end of the play. The last walk home may
// run past that end.
void Monkey::Play(double seconds) {
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end && !driver.HasQuit();) {
        const double rompEnd = std::min(end, driver.Seconds() + whim.Value() * kLongestRomp);
        while (driver.Seconds() < rompEnd && !driver.HasQuit()) {
            Act();
            CheckProgress();
        }
        FindTheWayHome();
    }
    // The loops also stop when the game quits, so an early quit is told from a finished play here.
    Require(!driver.HasQuit(), "the game has quit before the time was up");
}

// The limits add up: 55% tap a control, 17% tap anywhere, 12% drag, 3% turn the wheel, 10% go back
// and 3% interrupt. A roll of 0.85 turns the wheel.
void Monkey::Act() {
    const float roll = whim.Value();
    if (roll < 0.55f)
        TapAControl();
    else if (roll < 0.72f)
        driver.Tap(Anywhere());
    else if (roll < 0.84f)
        driver.Drag(Anywhere(), Anywhere(), whim.Value() / 2);
    else if (roll < 0.87f)
        driver.Wheel(Anywhere(), whim.Range(-3, 3));
    else if (roll < 0.97f)
        driver.Back();
    else
        Interrupt();
    driver.BuildFrame();

    // Mostly faster than any animation, and now and then long enough for an ad to pay.
    if (Chance(0.6f)) driver.Wait(whim.Value() * (Chance(0.15f) ? 5 : 0.4));
}

// But for the height of the Quit button.
vec2 Monkey::Anywhere() {
    const Look look = TakeLook();
    const Look::Control* quit = look.FindControl("Quit");
    const vec2 screen = driver.ScreenSize();
    // Draws again until the point is clear of the button. On a screen 1170 high the band reaches
    // 58.5 pixels above and below its position, over the whole width.
    while (true) {
        const vec2 point = screen * vec2{whim.Value(), whim.Value()};
        if (!quit || std::abs(point.y - quit->position.y) > screen.y / 20) return point;
    }
}

void Monkey::TapAControl() {
    std::vector<Look::Control> controls = TakeLook().controls;
    // Leaving is rare, or no chapter would ever end.
    std::erase_if(controls, [this](const Look::Control& control) {
        // Each Leave or Pause gets its own draw and stays in the choice one time in ten.
        return control.name == "Quit" ||
               ((control.name == "Leave" || control.name == "Pause") && Chance(0.9f));
    });
    // A draw of 0.5 among four controls picks index 2. The draw must stay below 1, or the index
    // would pass the end.
    if (!controls.empty())
        driver.Tap(
            controls[static_cast<size_t>(whim.Value() * static_cast<float>(controls.size()))].position);
}

void Monkey::Interrupt() {
    // The network stays as set here until a later interruption changes it.
    if (Chance(0.4f)) return driver.SetNetwork(Chance(0.75f));
    driver.SetFocus(false);
    driver.SetPaused(Chance(0.5f));
    driver.Wait(whim.Value() * 2);
    driver.SetPaused(false);
    driver.SetFocus(true);
}

void Monkey::CheckProgress() {
    namespace Entry = DataUtility::Inventory;
    const PlayerRecord& player = Shared<PlayerData>().Value();
    const RPGData& rpg = player.rpg;
    Require(std::ranges::min(player.resources.values.byType) >= 0, "a currency is negative");
    Require(std::ranges::min(rpg.Inventory.designs) >= 0, "a count of designs is negative");
    // An entry is one integer from which Entry reads both an id and a level.
    for (const auto* owned : {&rpg.Inventory.gearIds, &rpg.Inventory.heroes})
        for (const std::int64_t entry : *owned)
            Require(entry >= Entry::k_Max, "a count of copies or pieces is negative");

    // Stores the new value and compares the old one with it. A name seen for the first time starts
    // from 0, so a negative first value fails too.
    const auto neverFalls = [this](const std::string& what, std::int64_t value) {
        Require(std::exchange(reached[what], value) <= value, what + " has gone back");
    };
    neverFalls("the chapter", rpg.ChapterIndex);
    neverFalls("the experience", player.resources.GetValue(ResourcesType::Exp));
    // Counts the set bits: a row going from 0b011 to 0b101 passes, one going to 0b100 fails.
    for (size_t row = 0; row < rpg.UpgradeData.size(); ++row)
        neverFalls(fmt::format("upgrade row {}", row), std::popcount(rpg.UpgradeData[row]));
    for (size_t slot = 0; slot < rpg.Gear.size(); ++slot)
        neverFalls(fmt::format("the level of slot {}", slot), DataUtility::EquipGear::Level(rpg.Gear[slot]));
    // Keyed by id and not by place, so a reordered list is no loss.
    for (const std::int64_t hero : rpg.Inventory.heroes)
        neverFalls(fmt::format("the star of hero {}", Entry::RPGId(hero)), Entry::Level(hero));
}

void Monkey::FindTheWayHome() {
    for (const double end = driver.Seconds() + kPatience; !driver.HasQuit(); driver.Wait(1)) {
        const Look look = TakeLook();
        if (look.FindControl("Play")) return;
        // Comes after the search for Play, so reaching home just at the deadline still counts.
        Require(driver.Seconds() < end, "there is no way back to the home page");
        // The order of kWaysOut decides: with both Close and HomeTab in reach, Close is tapped.
        const auto way =
            std::ranges::find_if(kWaysOut, [&](const char* name) { return look.FindControl(name); });
        if (way != kWaysOut.end()) driver.Tap(*way);
    }
}

}  // namespace mm
