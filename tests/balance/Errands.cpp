#include "balance/Errands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <tuple>

namespace mm {
namespace {

// For a page to slide in, a popup to open or a tutorial to come up.
constexpr double kSettleSeconds = 0.8;
constexpr double kPatienceSeconds = 60;
constexpr int kCopiesPerMerge = 3;

constexpr std::array kHeroes{"Wren", "Bram", "Pepper"};
constexpr std::array kSlots{"Weapon", "Armor", "Ring", "Helmet", "Gloves", "Boots"};
// Of two equal pieces the earlier set's is worn, which tends to complete a set.
constexpr std::array kSets{"Ember", "Knight", "Ranger"};
constexpr std::array kGearRarities{"Common", "Uncommon", "Rare", "Epic", "Legendary", "Divine"};

bool CanTap(std::string_view control) {
    return TakeLook().FindControl(control) != nullptr;
}

std::string CaptionOf(std::string_view name) {
    const Look look = TakeLook();
    const Look::Control* control = look.FindControl(name);
    return control ? control->text : "";
}

// Of the piece in the open popup.
int ShownRarity() {
    const Look look = TakeLook();
    const auto shown = std::ranges::find_first_of(kGearRarities, look.texts, {}, {}, &Look::Text::text);
    return static_cast<int>(shown - kGearRarities.begin());
}

// The first in reading order whose name begins so.
std::optional<Look::Control> FirstCell(std::string_view prefix) {
    std::vector<Look::Control> cells = TakeLook().controls;
    std::erase_if(cells, [&](const Look::Control& cell) { return !cell.name.starts_with(prefix); });
    if (cells.empty()) return std::nullopt;
    return std::ranges::min(cells, {}, [](const Look::Control& cell) {
        return std::tuple(RoundToInt(cell.position.y), cell.position.x);
    });
}

}  // namespace

std::string Errands::SpendAll(std::string_view favouriteHero) {
    ClaimDailyReward();
    Shop(favouriteHero);
    BuyUpgrades();
    Open("InventoryTab");
    MergeGear();
    for (const char* slot : kSlots)
        WearBest(slot);
    UpgradeSlots();
    return RaiseHeroes(favouriteHero);
}

int Errands::StartNewestChapter() {
    Open("HomeTab");
    const Look look = TakeLook();
    const auto title = std::ranges::find_if(
        look.texts, [](const Look::Text& one) { return one.text.starts_with("Chapter "); });
    if (title == look.texts.end()) throw std::runtime_error("the home page names no chapter");
    driver.Tap("Play");
    return FirstNumber(title->text);
}

void Errands::Open(std::string_view tab) {
    // A tutorial that begins on the page may end on another.
    do {
        ClearTheWay();
        Try(tab);
    } while (!CanTap(tab));
}

void Errands::Await(std::string_view control) {
    if (!driver.Until([&] { return CanTap(control); }, kPatienceSeconds))
        throw std::runtime_error(fmt::format("\"{}\" does not come", control));
}

void Errands::ClaimDailyReward() {
    Open("HomeTab");
    Try("DailyReward");
    driver.Wait(kSettleSeconds);
    Try("ClaimDay");
}

void Errands::Shop(std::string_view favouriteHero) {
    Open("ShopTab");
    for (const char* chest : {"NormalChest", "SpecialChest"})
        while (CaptionOf(chest).ends_with("/1") && Buy(chest)) {
        }
    // Only the shop has the gunner's pieces, so whoever wants her saves the gems for them.
    if (favouriteHero == "Pepper") {
        while (Buy("BuyGunnerPieces")) {
        }
        return;
    }
    while (Buy("SpecialChest")) {
    }
    while (Buy(favouriteHero == "Bram" ? "BuyLumberjackPieces" : "BuyArcherPieces")) {
    }
}

void Errands::BuyUpgrades() {
    // The page opens at the lowest row that has something to buy.
    for (bool bought = true; std::exchange(bought, false);) {
        Open("HomeTab");
        Open("UpgradeTab");
        while (Try("UpgradeAttack") || Try("UpgradeHP") || Try("UpgradeDefence"))
            bought = true;
    }
}

void Errands::MergeGear() {
    Try("Merge");
    // What can be merged is sorted to the front.
    while (const auto first = FirstCell("Pick ")) {
        for (int picked = 0; picked < kCopiesPerMerge; ++picked) {
            if (const auto copy = FirstCell(first->name)) driver.Tap(copy->position);
            driver.Wait(kSettleSeconds);
        }
        if (!Try("Fuse")) break;
        Await("Close");
        driver.Wait(kSettleSeconds);
    }
    ClearTheWay();
}

void Errands::WearBest(std::string_view slot) {
    std::string best;
    int bestRarity = -1;
    for (const char* set : kSets) {
        const std::string cell = fmt::format("{}{}", set, slot);
        if (!Try(cell)) continue;
        if (const int rarity = ShownRarity(); rarity > bestRarity) {
            best = cell;
            bestRarity = rarity;
        }
        Try("Close");
    }
    if (!best.empty() && Try(best)) Try(CaptionOf("Equip") == "Equip" ? "Equip" : "Close");
}

void Errands::UpgradeSlots() {
    // A level for each in turn, as the low ones are the cheap ones.
    for (bool bought = true; std::exchange(bought, false);) {
        for (const char* slot : kSlots) {
            if (!Try(fmt::format("Worn{}", slot))) continue;
            bought |= Try("UpgradeSlot");
            Await("Close");
            Try("Close");
        }
    }
}

std::string Errands::RaiseHeroes(std::string_view favourite) {
    Open("HeroTab");
    std::string inUse = kFirstHero;
    for (const char* hero : kHeroes) {
        if (!Try(fmt::format("Show{}", hero))) continue;
        while (Try("UpgradeHero"))
            Await("HomeTab");
        if (hero == favourite && CaptionOf("UseHero") == "Use") Try("UseHero");
        if (CaptionOf(fmt::format("Show{}", hero)).find("In use") != std::string::npos) inUse = hero;
    }
    return inUse;
}

bool Errands::Try(std::string_view control) {
    if (!CanTap(control)) return false;
    driver.Tap(control);
    driver.Wait(kSettleSeconds);
    return true;
}

bool Errands::Buy(std::string_view control) {
    const bool handedOut = Try(control) && !CanTap(control);
    if (handedOut) Open("ShopTab");
    return handedOut;
}

void Errands::ClearTheWay() {
    for (const double end = driver.Seconds() + kPatienceSeconds; driver.Seconds() < end;) {
        if (Try("TutorialHand") || Try("Continue") || Try("Close")) continue;
        // A tutorial or a popup may be on its way.
        const bool wasClear = CanTap("HomeTab");
        driver.Wait(kSettleSeconds);
        if (wasClear && CanTap("HomeTab")) return;
    }
    throw std::runtime_error("the menu stays covered by " + TakeLook().screens.back());
}

}  // namespace mm
