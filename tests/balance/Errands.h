#pragma once

#include <string>
#include <string_view>

#include "playtest/Driver.h"

namespace mm {

// What a player does in the menu between two runs, from what a look shows and by touch alone. Tutorials are
// followed and popups closed as they come. What cannot be done throws.
class Errands {
public:
    static constexpr const char* kFirstHero = "Wren";

    explicit Errands(Driver& driver) : driver(driver) {}

    // Claims the daily reward and turns all that the player has into strength. Gives the hero now in use.
    std::string SpendAll(std::string_view favouriteHero);
    // Gives its number.
    int StartNewestChapter();

    void Open(std::string_view tab);
    void Await(std::string_view control);

private:
    void ClaimDailyReward();
    void Shop(std::string_view favouriteHero);
    void BuyUpgrades();
    void MergeGear();
    void WearBest(std::string_view slot);
    void UpgradeSlots();
    std::string RaiseHeroes(std::string_view favourite);

    // Taps the control, if there is one, and waits for what that sets off.
    bool Try(std::string_view control);
    // Whether the shop handed something out for it.
    bool Buy(std::string_view control);
    void ClearTheWay();

    Driver& driver;
};

}  // namespace mm
