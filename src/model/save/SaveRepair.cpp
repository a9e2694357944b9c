/*
 * Brings the loaded player and info records into the ranges that the game works with, and lists in
 * words what it changed. RepairSave passes both records through one Repairer, whose helpers clamp
 * numbers, clear bad dates and rebuild packed entries. Heroes are filtered and bounded before one
 * is chosen, since the choice depends on the entries that remain. Heroes and equipped gear are
 * looked up among the authored assets, so those must be in the asset store by then, or they count
 * as unknown.
 */
#include "model/save/SaveRepair.h"

#include <fmt/core.h>

#include <limits>

#include "engine/core/Enum.h"
#include "model/chapter/ChapterDatabase.h"
#include "model/gear/Gear.h"
#include "model/hero/HeroInfo.h"
#include "model/identity/RPGIdentityDataUtility.h"

namespace mm {
namespace {

namespace Packed = DataUtility::Inventory;
namespace EquipGear = DataUtility::EquipGear;
using RPGIdentityDataUtility::FindIdentityAsset;

// With this limit only negative amounts are repaired, and they become 0.
constexpr int kAnyAmount = std::numeric_limits<int>::max();
// Beyond what play can reach, yet far enough from the end of the range for the game to count on.
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestChapter = 10'000;
constexpr int kHighestRating = 5;
constexpr int kHighestRarity = static_cast<int>(GearRarity::Divine);

bool IsInventoryEntry(std::int64_t entry) {
    // Only a leading 1 in the k_Max place passes: negative numbers, 0 and anything from 2 * k_Max
    // up fail.
    return entry / Packed::k_Max == 1;
}

std::int64_t WithLevel(std::int64_t entry, int level) {
    // Adding the difference leaves id and quantity alone: star 9 with a maximum of 6 loses 3 *
    // k_Id.
    return Packed::AddLevel(entry, level - Packed::Level(entry));
}

class Repairer {
public:
    explicit Repairer(std::vector<std::string>& repairs) : repairs(repairs) {}

    void Repair(PlayerRecord& player) {
        Repair(player.rpg);
        for (int& amount : player.resources.values.byType)
            Bound(amount, kAnyAmount, "an amount of currency");
        Bound(player.dailyReward.dailyRewarded, DailyRewardData::kDays, "dailyRewarded");
        Date(player.dailyReward.timeReward, "timeReward");
        Bound(player.currentEpicHardPity, kHighestCount, "currentEpicHardPity");
    }

    void Repair(InfoRecord& info) {
        Bound(info.session, kHighestCount, "session");
        Date(info.lastActiveTime, "lastActiveTime");
        Bound(info.fullAdsCount, kHighestCount, "fullAdsCount");
        Bound(info.fullRewardCount, kHighestCount, "fullRewardCount");
        Bound(info.rateCount, kHighestRating, "rateCount");
    }

private:
    void Repair(RPGData& rpg) {
        // A chapter up to 10,000 stays even when it exceeds the known themes; -1 becomes 0.
        if (rpg.ChapterIndex < 0 || rpg.ChapterIndex > kHighestChapter)
            Bound(rpg.ChapterIndex, Shared<ChapterDatabase>().TotalThemes(), "ChapterIndex");
        RepairHeroes(rpg);
        RepairOwnedGear(rpg.Inventory.gearIds);
        ForEachEnumerator<GearType>(
            [&](GearType type, auto) { RepairSlot(rpg.Gear[static_cast<size_t>(type)], type); });
        for (int& designs : rpg.Inventory.designs)
            Bound(designs, kAnyAmount, "an amount of designs");
        for (Timestamp& time : rpg.Blessing.time)
            Date(time, "a blessing's time");
        Date(rpg.TimeScale.activeTime, "activeTime");
    }

    void RepairHeroes(RPGData& rpg) {
        auto& heroes = rpg.Inventory.heroes;
        const bool isListed = rpg.CurrentHeroIndex >= 0 && rpg.CurrentHeroIndex < std::ssize(heroes);
        // Remembers the hero by id, because erasing shifts positions: if entry 0 of three goes,
        // the hero at 2 moves to 1. An index outside the list gives id 0.
        const int chosenId = isListed ? Packed::RPGId(heroes[static_cast<size_t>(rpg.CurrentHeroIndex)]) : 0;

        const auto isUnknown = [](std::int64_t entry) {
            return !IsInventoryEntry(entry) || !FindIdentityAsset<HeroInfo>(Packed::RPGId(entry));
        };
        if (std::erase_if(heroes, isUnknown) > 0) Note("an unknown hero was removed");
        for (std::int64_t& entry : heroes)
            BoundLevel(entry, Shared<HeroStarUpgradeConfig>().MaxStar(), "a hero's star");

        // UseHero also sets CurrentHeroIndex to the hero's new place. It returns 0 for a missing
        // or locked hero, and then the default hero steps in.
        if (rpg.UseHero(chosenId) > 0) return;
        Note("the chosen hero was missing or locked");
        // Zero fragments add a missing hero at star 0 and leave the quantity of an owned one
        // alone; the free upgrade then unlocks it at star 1.
        rpg.AddHeroFragment(kDefaultHero, 0);
        if (rpg.UseHero(kDefaultHero) == 0) rpg.UpgradeHero(kDefaultHero, 0);
    }

    void RepairOwnedGear(std::vector<std::int64_t>& owned) {
        // Only the form is checked here; gear with an unknown id stays.
        if (std::erase_if(owned, std::not_fn(IsInventoryEntry)) > 0) Note("an entry of gearIds was no gear");
        for (std::int64_t& entry : owned)
            BoundLevel(entry, kHighestRarity, "the rarity of owned gear");
    }

    void RepairSlot(std::int64_t& slot, GearType type) {
        if (slot == 0) return;
        if (slot / EquipGear::k_Max != 1) {
            Note(fmt::format("the {} slot was unreadable", EnumName(type)));
            slot = 0;
            return;
        }
        int id = EquipGear::RPGId(slot);
        int rarity = EquipGear::Rarity(slot);
        // Id 0 is an empty slot and passes. A wrong piece is taken out, but the slot keeps its
        // level through Create.
        if (const Gear* gear = FindIdentityAsset<Gear>(id); id != 0 && (!gear || gear->type != type)) {
            Note(fmt::format("the {} slot held no known gear of its kind", EnumName(type)));
            id = rarity = 0;
        }
        Bound(rarity, kHighestRarity, "the rarity of equipped gear");
        slot = EquipGear::Create(id, rarity, EquipGear::Level(slot));
    }

    void Bound(int& value, int highest, std::string_view what) {
        if (value >= 0 && value <= highest) return;
        Note(fmt::format("{} was out of range", what));
        value = std::clamp(value, 0, highest);
    }

    void BoundLevel(std::int64_t& entry, int highest, std::string_view what) {
        int level = Packed::Level(entry);
        Bound(level, highest, what);
        entry = WithLevel(entry, level);
    }

    void Date(Timestamp& stamp, std::string_view what) {
        if (DateTimeUtilities::IsValid(stamp)) return;
        Note(fmt::format("{} was no date", what));
        // Reads as long past, so a blessing is over and the daily claim no longer waits.
        stamp = 0;
    }

    void Note(std::string repair) {
        // Ten entries with the same fault leave one note.
        if (std::ranges::find(repairs, repair) == repairs.end()) repairs.push_back(std::move(repair));
    }

    std::vector<std::string>& repairs;
};

}  // namespace

void RepairSave(PlayerRecord& player, InfoRecord& info, std::vector<std::string>& repairs) {
    Repairer repairer(repairs);
    repairer.Repair(player);
    repairer.Repair(info);
}

}  // namespace mm
