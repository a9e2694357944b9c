#pragma once

#include <array>
#include <optional>

#include "engine/task/Task.h"
#include "model/gear/Gear.h"
#include "model/hero/HeroGlobalUnitStats.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

// The hero's six equipment slots. It changes the saved progress in place and keeps the hero's stats in step
// with what is worn. The launch's one is Shared<PlayerGear>().
class PlayerGear final : public Object, private IGlobalEffectHandle {
public:
    static constexpr int kCopiesPerMerge = 3;

    struct UpgradeCost {
        int level = 0;
        int coinNeed = 0;
        int designNeed = 0;
        // The designs owned.
        int designAmount = 0;
    };

    // Raised after every equip and unequip.
    ScriptableEventVoid setUpCurrentGearEvent{"SetUpCurrentGear"};

    // Puts on what the save says. Hero::Load calls it, on stats that it has just cleared.
    Task<> Load();

    // What is owned: entries of DataUtility::Inventory, and designs by GearType.
    const std::vector<std::int64_t>& PossessionIds() const;
    const std::array<int, kGearCount>& Designs() const;
    bool NeedShowTutorial() const { return PossessionIds().empty(); }

    // What is worn.
    const std::optional<GearInfo>& GetCurrentGearInfo(GearType slot) const;
    int SlotLevel(GearType slot) const;
    int GetSetCount(const GearSet& set) const;
    // The set whose effect is active, if any.
    Ref<GearSet> EffectInfo() const { return gearSetEffect; }

    // With `getChange` these two tell how the hero's stats changed. UnEquip empties the slot of that piece.
    std::vector<GearPropertiesChange> Equip(GearInfo info, bool getChange = false);
    std::vector<GearPropertiesChange> UnEquip(GearInfo info, bool getChange = false);

    // Hands the effects that act in battle to the battle's hero.
    void ApplyEffect(IEffectHandle& handle) const;

    UpgradeCost GetUpgradeInfo(GearType slot) const;
    // Spends the designs, if there are enough; the caller takes the coins. The hero gains at once.
    bool UpgradeLevel(GearType slot, int designNeed);
    // Makes three copies into one of the next rarity, and wears that in place of the last of them.
    // Nothing happens with fewer copies, or at the highest rarity.
    void MergeGear(int gearId, GearRarity rarity, GearType slot);

private:
    void ApplyGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) override;
    void RejectGlobalStatsModifier(const StatsModifier& modifier, bool savePoint) override;

    std::vector<GearPropertiesChange> Wear(GearType slot, std::optional<GearInfo> piece, bool getChange);
    void GiveSlotStats(GearType slot, bool savePoint);
    void TakeSlotStats(GearType slot, bool savePoint);
    void UpdateEffectInfo(bool savePoint);
    void WriteSlot(GearType slot, int level);

    std::array<std::optional<GearInfo>, kGearCount> currents;
    Ref<GearSet> gearSetEffect;
};

}  // namespace mm
