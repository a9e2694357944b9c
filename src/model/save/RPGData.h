#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/gear/GearType.h"
#include "model/save/DataUtility.h"
#include "toolkit/time/DateTimeUtilities.h"

namespace mm {

struct GearGachaData;

inline constexpr int kDefaultHero = 818001;

// What the player owns. The lists hold entries of DataUtility::Inventory; of two with one id, the last
// counts.
struct InventoryData {
    std::vector<std::int64_t> gearIds;
    std::vector<std::int64_t> heroes{DataUtility::Inventory::Create(kDefaultHero, 1, 0)};
    std::array<int, kGearCount> designs{};
};

// Each blessing doubles one thing until its time.
struct BlessingData {
    enum Kind { kCoins, kAttack, kHP, kCount };

    std::array<Timestamp, kCount> time{};
    bool isIap = false;

    bool IsActive(Kind kind) const;
};

// The window of double battle speed: when it ends, and its seconds left.
struct TimeScaleData {
    Timestamp activeTime = 0;
    float countdown = 0;
};

// The player's progress in the battle game. The members are named as the save document names them.
struct RPGData {
    struct HeroUpgrade {
        bool upgraded = false;
        // The hero was still locked, so an upgrade is its unlock.
        bool isCreateNew = false;
        // The hero's entry as it is now; 0 for a hero that is not owned.
        std::int64_t resultId = 0;
    };

    // The highest unlocked chapter.
    int ChapterIndex = 0;
    // A position in Inventory.heroes.
    int CurrentHeroIndex = 0;
    // For each row of the upgrade table, the UpgradeFlags bought. It may be shorter than the table.
    std::vector<std::uint8_t> UpgradeData;
    // By GearType, in the form of DataUtility::EquipGear.
    std::array<std::int64_t, kGearCount> Gear{};
    InventoryData Inventory;
    BlessingData Blessing;
    TimeScaleData TimeScale;

    void NextChapter() { ++ChapterIndex; }

    // Gear. An entry stays in the list at zero copies.
    std::int64_t* FindGear(int id, GearRarity rarity);
    void RewardGear(const GearGachaData& reward);
    void AddGearInInventory(int id, GearRarity rarity);
    void RemoveGearInInventory(int id, GearRarity rarity, int copies);
    // Throws for a type that is no GearType.
    void AddDesign(int designType, int amount);

    // Heroes. One that is not owned yet is added at star 0, which is locked.
    std::int64_t* FindHero(int id);
    void AddHeroFragment(int heroId, int fragments);
    // Spends the fragments on the next star, if there are enough.
    HeroUpgrade UpgradeHero(int heroId, int pieceNeed);
    // Chooses the hero and returns its star; 0 and no change for one that is not owned.
    int UseHero(int id);
};

// A series of fourteen rewards, one for each UTC day on which the player comes by.
struct DailyRewardData {
    static constexpr int kDays = 14;

    int dailyRewarded = 0;
    // When the next claim opens.
    Timestamp timeReward = 0;

    int DailyIndex() const { return dailyRewarded; }
    bool CanReward() const;
    // Counts today's claim.
    void Reward();
};

}  // namespace mm
