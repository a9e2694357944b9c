/*
 * Changes the player's gear, heroes and designs, and tells whether blessings and daily rewards are
 * open. Gear and heroes are packed integers, so a change finds the entry by its decoded id and
 * then adds to its digits in place. CurrentHeroIndex is a position in the hero list, so code that
 * erases or reorders heroes must choose the hero again.
 */
#include "model/save/RPGData.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "model/economy/GearGachaData.h"
#include "toolkit/time/Clock.h"

namespace mm {
namespace {

namespace Packed = DataUtility::Inventory;

// Searches from the back, so of two matches the later one wins. The pointer goes into the vector
// and must not be used after the vector grows.
std::int64_t* FindLast(std::vector<std::int64_t>& entries, auto matches) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
    return found == entries.rend() ? nullptr : &*found;
}

// Stops at the ends of the quantity's digits, which would otherwise spill into their neighbours.
void ChangeQuantity(std::int64_t& entry, std::int64_t change) {
    const int quantity = Packed::Quantity(entry);
    // An entry with 9,990 fragments that gains 20 ends at 9,999, and one with 3 that loses 5 ends
    // at 0.
    const auto changed = std::clamp<std::int64_t>(quantity + change, 0, Packed::k_QuantityLength - 1);
    entry = Packed::AddQuantity(entry, static_cast<int>(changed) - quantity);
}

}  // namespace

bool BlessingData::IsActive(Kind kind) const {
    return Clock::UtcStamp() < time.at(kind);
}

std::int64_t* RPGData::FindGear(int id, GearRarity rarity) {
    return FindLast(Inventory.gearIds, [&](std::int64_t entry) {
        return Packed::RPGId(entry) == id && Packed::Level(entry) == static_cast<int>(rarity);
    });
}

void RPGData::RewardGear(const GearGachaData& reward) {
    for (size_t i = 0; i < reward.gear.size(); ++i)
        AddGearInInventory(reward.gear[i]->id, reward.rarities.at(i));
}

void RPGData::AddGearInInventory(int id, GearRarity rarity) {
    if (std::int64_t* entry = FindGear(id, rarity))
        ChangeQuantity(*entry, 1);
    else
        Inventory.gearIds.push_back(Packed::Create(id, static_cast<int>(rarity), 1));
}

void RPGData::RemoveGearInInventory(int id, GearRarity rarity, int copies) {
    if (std::int64_t* entry = FindGear(id, rarity)) ChangeQuantity(*entry, -std::int64_t{copies});
}

void RPGData::AddDesign(int designType, int amount) {
    int& designs = Inventory.designs.at(static_cast<size_t>(designType));
    // Added as doubles, since the sum of two ints can exceed an int.
    designs = ToInt(static_cast<double>(designs) + amount);
}

std::int64_t* RPGData::FindHero(int id) {
    return FindLast(Inventory.heroes, [id](std::int64_t entry) { return Packed::RPGId(entry) == id; });
}

void RPGData::AddHeroFragment(int heroId, int fragments) {
    std::int64_t* entry = FindHero(heroId);
    if (!entry) entry = &Inventory.heroes.emplace_back(Packed::Create(heroId, 0, 0));
    ChangeQuantity(*entry, fragments);
}

RPGData::HeroUpgrade RPGData::UpgradeHero(int heroId, int pieceNeed) {
    std::int64_t* entry = FindHero(heroId);
    if (!entry) return {};
    // Read before the level rises, or an unlock would look like an ordinary upgrade.
    const bool isLocked = Packed::Level(*entry) == 0;
    const bool canPay = Packed::Quantity(*entry) >= pieceNeed;
    // Star 1 with 30 fragments and a need of 20 becomes star 2 with 10.
    if (canPay) *entry = Packed::AddLevel(Packed::AddQuantity(*entry, -pieceNeed), 1);
    return {.upgraded = canPay, .isCreateNew = isLocked, .resultId = *entry};
}

int RPGData::UseHero(int id) {
    const std::int64_t* entry = FindHero(id);
    if (!entry) return 0;
    CurrentHeroIndex = static_cast<int>(entry - Inventory.heroes.data());
    return Packed::Level(*entry);
}

bool DailyRewardData::CanReward() const {
    return dailyRewarded < kDays && Clock::UtcStamp() >= timeReward;
}

void DailyRewardData::Reward() {
    ++dailyRewarded;
    // Closes today's claim: CanReward stays false until the UTC day turns.
    timeReward = Clock::NextUtcMidnight();
}

}  // namespace mm
