/*
 * Holds the table of the fourteen daily rewards, for plain and doubled claims alike. The helpers
 * multiply their amounts by `times`, so a row is written once; the hero on day 7 is the exception.
 */
#include "menu/daily/DailyRewards.h"

#include <stdexcept>

namespace mm {

DayReward RewardOfDay(int dayIndex, int times) {
    const auto coins = [=](int amount) { return EconomicContent{ItemType::Coin, amount * times}; };
    const auto gems = [=](int amount) { return EconomicContent{ItemType::Gem, amount * times}; };
    const auto rareKeys = [=](int amount) { return EconomicContent{ItemType::Key, amount * times, "rare"}; };
    const auto epicKeys = [=](int amount) { return EconomicContent{ItemType::Key, amount * times, "epic"}; };
    // Builds one entry for each kind of gear, with its number as text: day 2 gives 3 of every
    // kind, or 6 when doubled.
    const auto ofEachDesign = [=](int amount) {
        std::vector<EconomicContent> designs;
        for (int type = 0; type < kGearCount; ++type)
            designs.push_back({ItemType::Design, amount * times, std::to_string(type)});
        return designs;
    };
    // Doubling adds pieces to the chest and leaves its rarity as it is.
    const DayReward::Chest rareGear{GachaChestType::Normal, GearRarity::Rare, times};
    const DayReward::Chest epicGear{GachaChestType::Special, GearRarity::Epic, times};
    // Just enough to unlock him, so a doubled claim adds gems instead.
    const EconomicContent lumberjack{ItemType::HeroFragment, 50, "818002"};

    switch (dayIndex + 1) {
        case 1: return {{coins(200)}};
        case 2: return {ofEachDesign(3)};
        case 3: return {{rareKeys(5)}};
        case 4: return {{coins(400)}};
        case 5: return {{}, rareGear};
        case 6: return {{coins(400)}};
        case 7: return times == 1 ? DayReward{{lumberjack}} : DayReward{{lumberjack, {ItemType::Gem, 300}}};
        case 8: return {{coins(250)}, epicGear};
        case 9: return {{coins(250)}, rareGear};
        case 10: return {{epicKeys(2), coins(500)}};
        case 11: return {{gems(150), coins(500)}};
        case 12: return {{coins(500)}, epicGear};
        case 13: return {{gems(150), rareKeys(10)}};
        case 14: return {{gems(300), epicKeys(10)}};
        // Once all fourteen days are claimed the count is 14, which would end up here, so a claim
        // checks CanReward() first.
        default: throw std::out_of_range("the daily reward has no such day");
    }
}

}  // namespace mm
