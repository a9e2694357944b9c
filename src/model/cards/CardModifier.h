#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "model/identity/IdentityData.h"
#include "model/stats/StatsChannels.h"

namespace mm {

BOOST_DEFINE_ENUM_CLASS(CardRarity, Common, Uncommon, Rare, Epic, Legendary)

// A card that is bought with balls between waves and changes one of the hero's stats.
class CardModifier : public IdentityData {
public:
    std::string cardName;
    Sprite cardIcon;
    CardRarity rarity = CardRarity::Common;
    int cost = 0;
    // A text for FormatNumber. A fraction of the base is handed to it in percent.
    std::string description;
    StatsModifier statsModifier;
    // Where the modifier is raised.
    Ref<ScriptableEventStatsModifier> statsModifierEvent;

    // How often the card was taken in this battle. Everything that holds the card shares it.
    int RuntimeLevel() const { return runtimeLevel; }
    void ResetRuntimeLevel() { runtimeLevel = 0; }

    // About the next take.
    virtual bool IsAvailable() const = 0;
    virtual int Cost() const = 0;
    virtual std::string Description() const = 0;

    virtual void Equip() = 0;
    virtual void UnEquip() = 0;

protected:
    std::string Describe(float value) const;
    void Raise(float value, bool isUnEquip);

    int runtimeLevel = 0;
};

// Can be taken any number of times, always at the same price.
class UnlimitedCardModifier final : public CardModifier {
public:
    bool IsAvailable() const override { return true; }
    int Cost() const override { return cost; }
    std::string Description() const override { return Describe(statsModifier.value); }

    void Equip() override;
    void UnEquip() override;
};

// Has a number of levels. Each take adds its level's value and raises the price.
class StackCardModifier : public CardModifier {
public:
    std::vector<float> value;
    int costStep = 0;

    int TotalLevel() const { return static_cast<int>(value.size()); }

    bool IsAvailable() const override { return runtimeLevel < TotalLevel(); }
    int Cost() const override { return cost + runtimeLevel * costStep; }
    // A card that is used up tells of its last level.
    std::string Description() const override;

    void Equip() override;
    void UnEquip() override;
};

// Acts at the start of every wave, with the sum of all levels taken. Giving it back takes that whole sum
// away and keeps the level.
class WaveStackCardModifier final : public StackCardModifier {
public:
    void Equip() override;
    void UnEquip() override { Raise(addValue, true); }

private:
    float addValue = 0;
};

}  // namespace mm
