#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/Sprite.h"
#include "model/gear/GearEffect.h"
#include "model/gear/GearType.h"
#include "model/identity/IdentityData.h"

namespace mm {

// Six pieces that belong together.
class GearSet final : public Asset {
public:
    static constexpr int kPiecesForEffect = 4;

    // Its place in GearSets::all.
    int index = 0;
    std::string setName;
    Sprite icon;
    std::string effectText;
    std::unique_ptr<GearEffect> effect;
};

// Every set, in order: Shared<GearSets>().
struct GearSets {
    std::vector<Ref<GearSet>> all;
};

// A piece of gear, at whatever rarity it is owned.
class Gear final : public IdentityData {
public:
    static constexpr int kEffectCount = static_cast<int>(GearRarity::Divine);

    std::string gearName;
    Sprite icon;
    Ref<GearSet> gearSet;
    GearType type = GearType::Weapon;
    // The main stat, and the fraction of its base that the piece adds for each level of its slot.
    StatsType baseType = StatsType::HP;
    float baseTypeMul = 0;
    // Each rarity above Common unlocks one more.
    std::vector<std::unique_ptr<GearEffect>> effects;

    float MultiplierAt(int slotLevel) const { return baseTypeMul * static_cast<float>(slotLevel + 1); }
};

// A piece at a rarity.
struct GearInfo {
    Ref<Gear> data;
    GearRarity rarity = GearRarity::Common;

    Sprite IconSprite() const { return data->icon; }
    std::span<const std::unique_ptr<GearEffect>> ActiveEffects() const {
        return std::span(data->effects).first(std::min(static_cast<size_t>(rarity), data->effects.size()));
    }
    bool operator==(const GearInfo&) const = default;
};

}  // namespace mm
