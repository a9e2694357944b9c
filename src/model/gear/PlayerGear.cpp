/*
 * Keeps three things in step for each equipment slot: the packed entry in the saved progress, the
 * piece in currents, and the bonuses given to the hero's stats. Equipping and upgrading take the
 * old bonuses back, change the piece or the level, write the slot and give the new bonuses. Taking
 * recomputes the amounts from the current piece and level, so it must come before either changes.
 * The set effect is settled last, from the pieces then worn.
 */
#include "model/gear/PlayerGear.h"

#include "engine/core/Math.h"
#include "model/hero/Hero.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

namespace EquipGear = DataUtility::EquipGear;

constexpr float kCoinGrowthPerLevel = 1.2f;
constexpr double kCoinStep = 25;

RPGData& Progress() {
    return Shared<PlayerData>().GetRPG();
}

size_t Index(GearType slot) {
    return static_cast<size_t>(slot);
}

// The hero makes a missing stat at 0, so gear can raise one that the hero has no base for. The
// save point comes before the caller's change, or the change could not be measured.
HeroGlobalUnitStats& StatToChange(StatsType type, bool savePoint) {
    HeroGlobalUnitStats& stats = Shared<Hero>().GetHeroGlobalStats(type);
    if (savePoint) stats.SavePoint();
    return stats;
}

}  // namespace

Task<> PlayerGear::Load() {
    // The old pieces are dropped without taking their bonuses back. On stats that still held those
    // bonuses, the gear would count twice.
    currents = {};
    gearSetEffect = nullptr;
    for (size_t index = 0; index < currents.size(); ++index) {
        const std::int64_t slot = Progress().Gear[index];
        // Id 0 marks an empty slot, though the entry may still carry a level.
        if (EquipGear::RPGId(slot) == 0) continue;
        const Ref<Gear> gear =
            co_await RPGIdentityDataUtility::LoadIdentityAssetAsync<Gear>(EquipGear::RPGId(slot));
        currents[index] = {gear, static_cast<GearRarity>(EquipGear::Rarity(slot))};
        GiveSlotStats(static_cast<GearType>(index), false);
    }
    // Sets are counted once all slots are filled, because a partial count could miss the fourth
    // piece.
    UpdateEffectInfo(false);
}

const std::vector<std::int64_t>& PlayerGear::PossessionIds() const {
    return Progress().Inventory.gearIds;
}

const std::array<int, kGearCount>& PlayerGear::Designs() const {
    return Progress().Inventory.designs;
}

const std::optional<GearInfo>& PlayerGear::GetCurrentGearInfo(GearType slot) const {
    return currents.at(Index(slot));
}

int PlayerGear::SlotLevel(GearType slot) const {
    return EquipGear::Level(Progress().Gear.at(Index(slot)));
}

int PlayerGear::GetSetCount(const GearSet& set) const {
    return static_cast<int>(std::ranges::count_if(
        currents, [&](const auto& piece) { return piece && piece->data->gearSet.Get() == &set; }));
}

std::vector<GearPropertiesChange> PlayerGear::Equip(GearInfo info, bool getChange) {
    return Wear(info.data->type, info, getChange);
}

// Only the type of `info` matters: whatever the slot holds comes off.
std::vector<GearPropertiesChange> PlayerGear::UnEquip(GearInfo info, bool getChange) {
    return Wear(info.data->type, std::nullopt, getChange);
}

void PlayerGear::ApplyEffect(IEffectHandle& handle) const {
    for (const auto& piece : currents)
        if (piece)
            for (const auto& effect : piece->ActiveEffects())
                effect->ApplyEffect(handle);
    if (gearSetEffect) gearSetEffect->effect->ApplyEffect(handle);
}

PlayerGear::UpgradeCost PlayerGear::GetUpgradeInfo(GearType slot) const {
    const int level = SlotLevel(slot);
    // The step count is rounded down before the multiplication, so the price moves in jumps of 25:
    // level 0 costs 25, level 3 (1.728) still 25, and level 4 (2.0736) costs 50.
    const float steps = std::floor(std::pow(kCoinGrowthPerLevel, static_cast<float>(level)));
    return {.level = level,
            .coinNeed = ToInt(steps * kCoinStep),
            .designNeed = level + 1,
            .designAmount = Designs().at(Index(slot))};
}

bool PlayerGear::UpgradeLevel(GearType slot, int designNeed) {
    int& designs = Progress().Inventory.designs.at(Index(slot));
    const int nextLevel = SlotLevel(slot) + 1;
    // The highest level that a slot can reach is k_LevelLength - 1.
    if (designs < designNeed || nextLevel >= EquipGear::k_LevelLength) return false;

    designs -= designNeed;
    // The level is read from the saved slot, so the order matters. With a baseTypeMul of 0.1,
    // going from level 2 to 3 takes 0.3 and then gives 0.4; writing first would take 0.4.
    TakeSlotStats(slot, false);
    WriteSlot(slot, nextLevel);
    GiveSlotStats(slot, false);
    return true;
}

void PlayerGear::MergeGear(int gearId, GearRarity rarity, GearType slot) {
    RPGData& progress = Progress();
    // This points into the owned list, so its position is worked out before AddGearInInventory can
    // change that list.
    const std::int64_t* entry = progress.FindGear(gearId, rarity);
    const int copies = entry ? DataUtility::Inventory::Quantity(*entry) : 0;
    if (copies < kCopiesPerMerge || rarity == GearRarity::Divine) return;

    const auto nextRarity = static_cast<GearRarity>(static_cast<int>(rarity) + 1);
    auto& owned = progress.Inventory.gearIds;
    // With exactly three copies the whole entry goes, so that none stays behind with a count of 0.
    if (copies > kCopiesPerMerge)
        progress.RemoveGearInInventory(gearId, rarity, kCopiesPerMerge);
    else
        owned.erase(owned.begin() + (entry - owned.data()));
    progress.AddGearInInventory(gearId, nextRarity);

    const auto& worn = GetCurrentGearInfo(slot);
    // The worn piece is replaced only when the merge used up the last copies; with four or more,
    // one is left to wear.
    if (copies == kCopiesPerMerge && worn && worn->data->id == gearId && worn->rarity == rarity)
        Equip({worn->data, nextRarity});
}

void PlayerGear::ApplyGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) {
    StatToChange(modifier.statsType, savePoint).ApplyBaseGlobal(modifier);
}

void PlayerGear::RejectGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) {
    StatToChange(modifier.statsType, savePoint).RejectBaseGlobal(modifier);
}

std::vector<GearPropertiesChange> PlayerGear::Wear(GearType slot, std::optional<GearInfo> piece,
                                                   bool getChange) {
    TakeSlotStats(slot, getChange);
    currents.at(Index(slot)) = piece;
    // The level comes from the old entry and is written back, so it belongs to the slot and
    // survives a change of piece.
    WriteSlot(slot, SlotLevel(slot));
    GiveSlotStats(slot, getChange);
    UpdateEffectInfo(getChange);
    setUpCurrentGearEvent.RaiseEvent();
    // Reading the changes also clears the save points that the steps above set, which leaves the
    // next equip a fresh start.
    return getChange ? Shared<Hero>().GetPropertiesChanges() : std::vector<GearPropertiesChange>();
}

void PlayerGear::GiveSlotStats(GearType slot, bool savePoint) {
    const auto& piece = GetCurrentGearInfo(slot);
    if (!piece) return;
    const Gear& gear = *piece->data;
    StatToChange(gear.baseType, savePoint).IncreaseGearMultiplier(gear.MultiplierAt(SlotLevel(slot)));
    for (const auto& effect : piece->ActiveEffects())
        effect->ApplyGlobalEffect(*this, savePoint);
}

// Mirrors GiveSlotStats and must see the same piece, rarity and level, or some of the bonus would
// stay on the hero.
void PlayerGear::TakeSlotStats(GearType slot, bool savePoint) {
    const auto& piece = GetCurrentGearInfo(slot);
    if (!piece) return;
    const Gear& gear = *piece->data;
    StatToChange(gear.baseType, savePoint).DecreaseGearMultiplier(gear.MultiplierAt(SlotLevel(slot)));
    for (const auto& effect : piece->ActiveEffects())
        effect->RejectGlobalEffect(*this, savePoint);
}

// At most one set can qualify, since two would need eight pieces in six slots. If the set is
// unchanged nothing is done, so its effect is not applied a second time.
void PlayerGear::UpdateEffectInfo(bool savePoint) {
    Ref<GearSet> active;
    for (const auto& piece : currents)
        if (piece && GetSetCount(*piece->data->gearSet) >= GearSet::kPiecesForEffect)
            active = piece->data->gearSet;
    if (active == gearSetEffect) return;

    if (gearSetEffect) gearSetEffect->effect->RejectGlobalEffect(*this, savePoint);
    gearSetEffect = active;
    if (gearSetEffect) gearSetEffect->effect->ApplyGlobalEffect(*this, savePoint);
}

void PlayerGear::WriteSlot(GearType slot, int level) {
    const auto& piece = GetCurrentGearInfo(slot);
    // An empty slot is saved with id 0 and rarity 0, but keeps its level.
    Progress().Gear.at(Index(slot)) =
        piece ? EquipGear::Create(piece->data->id, static_cast<int>(piece->rarity), level)
              : EquipGear::Create(0, 0, level);
}

}  // namespace mm
