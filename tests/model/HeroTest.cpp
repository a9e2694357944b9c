/*
 * Checks how a hero's numbers come about from the hero, stars, bought upgrades, gear, sets and
 * blessings, and how the player's possessions are packed into integers. The first tests use the
 * parts alone; the Equipment fixture joins them with small made-up data, so each expected value
 * can be worked out by hand. Gear and upgrades write into the one shared hero, which the tests
 * read back. The last test saves, starts again and expects the same hero.
 */
#include "model/hero/Hero.h"

#include "model/gear/PlayerGear.h"
#include "model/hero/RPGUserInfo.h"
#include "model/hero/UpgradeData.h"
#include "model/stats/StatsChannels.h"
#include "support/ModelTest.h"
#include "toolkit/time/Clock.h"

namespace mm {
namespace {

namespace Packed = DataUtility::Inventory;
using testing::ElementsAre, testing::FieldsAre, testing::FloatEq, testing::IsEmpty;
using enum StatsType;
using enum GearRarity;

// The fields are level, experience within it and experience it needs. Level 1 takes 400, so a
// total of 899 is level 2 with 499 of 500.
TEST(PlayerLevel, FollowsTheExperienceCurve) {
    EXPECT_THAT(RPGUserInfo::Calculator(0), FieldsAre(1, 0, 400));
    EXPECT_THAT(RPGUserInfo::Calculator(400), FieldsAre(2, 0, 500));
    EXPECT_THAT(RPGUserInfo::Calculator(899), FieldsAre(2, 499, 500));
    EXPECT_LT(RPGUserInfo::Calculator(INT32_MAX).Progress(), 1);
    EXPECT_THROW(RPGUserInfo::Calculator(-613), std::domain_error);
}

TEST(HeroStat, KeepsItsMultiplierToTwoDecimals) {
    HeroGlobalUnitStats stat;
    stat.AddBaseValue(100);
    // 0.125 counts as 0.12 and gives 112. Two of them give 125 and not 124, so the full sum is
    // kept and cut to two decimals only for the value.
    stat.IncreaseGearMultiplier(0.125f);
    EXPECT_FLOAT_EQ(stat.Value(), 112);
    stat.IncreaseGearMultiplier(0.125f);
    EXPECT_FLOAT_EQ(stat.Value(), 125);
}

TEST(OwnedHeroes, FragmentsUnlockAHeroAndThenBuyItsStars) {
    RPGData rpg;
    EXPECT_THAT(rpg.UpgradeHero(7, 0), FieldsAre(false, false, 0));
    EXPECT_EQ(rpg.UseHero(7), 0);
    // An entry reads as a leading 1, four digits of fragments, two of stars and nine of id: 1 0030
    // 00 000000007 is hero 7 with 30 fragments and no star.
    rpg.AddHeroFragment(7, 30);
    // The first flag says whether the price was paid, the second whether the hero was still
    // locked. A price of 31 is too high and takes nothing; 20 unlocks the hero and leaves 10 for
    // the next star.
    EXPECT_THAT(rpg.UpgradeHero(7, 31), FieldsAre(false, true, 1003000000000007));
    EXPECT_THAT(rpg.UpgradeHero(7, 20), FieldsAre(true, true, 1001001000000007));
    EXPECT_THAT(rpg.UpgradeHero(7, 10), FieldsAre(true, false, 1000002000000007));
    EXPECT_EQ(rpg.UseHero(7), 2);
    EXPECT_EQ(rpg.CurrentHeroIndex, 1);

    // Fragments stop at 9999, the most their four digits can hold, so an overflow cannot spill
    // into the leading digit.
    rpg.AddHeroFragment(7, INT32_MAX);
    EXPECT_EQ(*rpg.FindHero(7), 1999902000000007);
}

// A hero with 100 Attack and 1000 HP, and a set whose pieces each add 10% Attack for a level of their slot.
// Their effects are +5 Defense, +50% HP, a coin bonus, a crit bonus in battle and a condition.
struct Equipment : ModelTest, Object, IEffectHandle {
    Equipment() {
        LoadGame();
        knight.baseAttributes = {{Attack, 100}, {HP, 1000}, {Defense, 0}};
        // These belong to stars 2 and 3; star 1 has no bonus. Each is the full bonus of its star
        // and not an addition to the one before.
        knight.starInfos = {{{{Attack, 10}}}, {{{Attack, 30}}}};
        hero.ChangeHero(knight, 1);
        set.effect = Effect(TimeApply::BaseGlobal, {.statsType = HP, .value = 7});
    }

    static std::unique_ptr<GearEffect> Effect(TimeApply time, StatsModifier modifier) {
        auto effect = std::make_unique<StatsEffect>();
        effect->timeApply = time;
        effect->statsModifier = std::move(modifier);
        return effect;
    }

    // Builds a slot's piece on first use and afterwards returns the same Gear with the rarity
    // asked for, so one piece can be put on, swapped for another rarity and taken off. The order
    // of the effects matters, as a higher rarity unlocks more of them from the front: none for
    // Common, Defense for Uncommon, then HP for Rare.
    GearInfo Piece(GearType slot, GearRarity rarity) {
        Gear& piece = pieces[static_cast<size_t>(slot)];
        if (!piece.effects.empty()) return {piece, rarity};
        piece.id = 5;
        piece.type = slot;
        piece.gearSet = set;
        piece.baseType = Attack;
        piece.baseTypeMul = 0.1f;
        auto coins = std::make_unique<SupportGearEffect>();
        coins->value = 0.25f;
        piece.effects.push_back(Effect(TimeApply::BaseGlobal, {.statsType = Defense, .value = 5}));
        piece.effects.push_back(Effect(TimeApply::BaseGlobal,
                                       {.modifierType = ModifierType::MultiplicativeByBase, .value = 0.5f}));
        piece.effects.push_back(std::move(coins));
        piece.effects.push_back(Effect(TimeApply::PreStart, {.statsType = Crit_Rate}));
        piece.effects.push_back(std::make_unique<ConditionStatsEffect>());
        return {piece, rarity};
    }

    std::vector<float> Stats() const {
        return {hero.GetHeroStats(Attack), hero.GetHeroStats(HP), hero.GetHeroStats(Defense)};
    }
    static auto Are(float attack, float hp, float defense) {
        return ElementsAre(FloatEq(attack), FloatEq(hp), FloatEq(defense));
    }

    // The fixture takes the place of the battle: it counts conditions and lends its own bonuses to
    // be filled.
    void ConditionChangeStats(const ConditionStatsModifier&) override { ++conditions; }
    BeforeRewardProperties& GetBeforeRewardStats() override { return bonuses; }

    Hero& hero = Shared<Hero>();
    PlayerGear& gear = Shared<PlayerGear>();
    HeroInfo knight;
    GearSet set;
    std::array<Gear, kGearCount> pieces;
    BeforeRewardProperties bonuses;
    int conditions = 0;
};

TEST_F(Equipment, AStarsBonusReplacesTheLastAndAChangeOfHeroKeepsGearAndUpgrades) {
    // The first upgrade entry is bought in full. From the second only HP is bought, and the third
    // byte has no entry and adds nothing, so HP gains 1 + 8.
    gear.Equip(Piece(GearType::Ring, Common));
    UpgradeData{{{.hpValue = 1, .attackValue = 2, .defenceValue = 4}, {.hpValue = 8, .attackValue = 16}}}
        .Load(std::vector<std::uint8_t>{7, 1, 7});
    hero.UpdateHeroInfo(knight, 2);
    hero.UpdateHeroInfo(knight, 3);
    // Star 3 gives 100 + 30, the ring adds 10% of that, and the bought 2 comes on top
    // unmultiplied: 145.
    EXPECT_THAT(Stats(), Are(130 * 1.1f + 2, 1009, 4));

    HeroInfo squire;
    squire.baseAttributes = {{Attack, 10}, {HP, 10}};
    // Neither updating a hero who is not in use nor changing to the one already in use may touch
    // the current star.
    hero.UpdateHeroInfo(squire, 1);
    hero.ChangeHero(knight, 1);
    EXPECT_EQ(hero.Star(), 3);
    hero.ChangeHero(squire, 1);
    EXPECT_THAT(Stats(), Are(13, 19, 4));
}

TEST_F(Equipment, ABlessingDoublesOnlyTheBaseAndOnlyInBattle) {
    gear.Equip(Piece(GearType::Ring, Common));
    Shared<UpgradeData>().AddStatsValue(Attack, 20);
    // Two blessings last one more second. The third ends at this very moment and counts as over,
    // so HP is not doubled.
    Progress().Blessing.time = {Clock::UtcStamp() + 1, Clock::UtcStamp() + 1, Clock::UtcStamp()};

    DictionaryStats<UnitStats> battle;
    EXPECT_EQ(hero.SetGamePlayStats(battle).coinsBonus, 1);
    // Doubling comes before the gear and leaves the upgrade alone: 200 * 1.1 + 20 = 240, against
    // 100 * 1.1 + 20 = 130 outside battle.
    EXPECT_FLOAT_EQ(battle.Find(Attack)->BaseValue(), 240);
    EXPECT_FLOAT_EQ(battle.Find(HP)->MaxValue(), 1000);
    EXPECT_THAT(Stats(), Are(130, 1000, 0));
}

TEST_F(Equipment, RarityUnlocksEffectsAndASwapReportsOnlyWhatDiffers) {
    gear.Equip(Piece(GearType::Ring, Uncommon));
    EXPECT_THAT(Stats(), Are(110, 1000, 5));
    // Attack and Defense are the same for both rarities, so only half of the 1000 HP is reported.
    EXPECT_THAT(gear.Equip(Piece(GearType::Ring, Rare), true), ElementsAre(FieldsAre(HP, 500)));
    // An equipped slot is packed as a leading 1, three digits of slot level, two of rarity and
    // nine of id, here Rare as 2 and piece 5.
    EXPECT_EQ(Progress().Gear[1], 100002000000005);

    EXPECT_THAT(gear.UnEquip(Piece(GearType::Ring, Rare), true), testing::SizeIs(3));
    EXPECT_THAT(Stats(), Are(100, 1000, 0));
}

TEST_F(Equipment, BattleEffectsReachTheBattle) {
    std::vector<StatsType> changed;
    Shared<StatsChannels>().changeStatsEvent.OnEventRaised.Subscribe(
        *this, [&](const StatsModifier& modifier) { changed.push_back(modifier.statsType); });
    gear.Equip(Piece(GearType::Ring, Divine));
    gear.Equip(Piece(GearType::Boots, Epic));
    EXPECT_THAT(changed, IsEmpty());

    gear.ApplyEffect(*this);
    EXPECT_THAT(changed, ElementsAre(Crit_Rate));
    // Both pieces carry the coin bonus, 0.25 each, but the epic boots do not reach the crit bonus
    // or the condition.
    EXPECT_EQ(bonuses.coinsBonus, 0.5f);
    EXPECT_EQ(conditions, 1);
}

TEST_F(Equipment, FourPiecesMakeASet) {
    for (GearType slot :
         {GearType::Ring, GearType::Helmet, GearType::Armor, GearType::Boots, GearType::Gloves})
        gear.Equip(Piece(slot, Common));
    // Four pieces remain and keep the set. HP is 1007 and not 1014, so the fifth piece had not
    // added the set's effect a second time.
    gear.UnEquip(Piece(GearType::Gloves, Common));
    EXPECT_EQ(gear.EffectInfo().Get(), &set);
    EXPECT_THAT(Stats(), Are(140, 1007, 0));

    gear.UnEquip(Piece(GearType::Ring, Common));
    EXPECT_FALSE(gear.EffectInfo());
    EXPECT_THAT(Stats(), Are(130, 1000, 0));
}

TEST_F(Equipment, ASlotUpgradeCountsAtOnceAndComesOffWithThePiece) {
    gear.Equip(Piece(GearType::Weapon, Common));
    // The next level costs one more design each time, so 36 pays for 1 + 2 + ... + 8 and the loop
    // stops at level 8 with none left. Each price is noted after a success and thus belongs to the
    // level that follows.
    Progress().AddDesign(0, 36);
    std::vector<int> prices;
    while (gear.UpgradeLevel(GearType::Weapon, gear.GetUpgradeInfo(GearType::Weapon).designNeed))
        prices.push_back(gear.GetUpgradeInfo(GearType::Weapon).coinNeed);
    EXPECT_THAT(prices, ElementsAre(25, 25, 25, 50, 50, 50, 75, 100));
    EXPECT_THAT(gear.GetUpgradeInfo(GearType::Weapon), FieldsAre(8, 100, 9, 0));
    // The piece counts once for itself and once for each slot level: nine times 10%.
    EXPECT_THAT(Stats(), Are(190, 1000, 0));

    gear.UnEquip(Piece(GearType::Weapon, Common));
    EXPECT_THAT(Stats(), Are(100, 1000, 0));
    // The level stays with the empty slot, ready for the next piece.
    EXPECT_EQ(Progress().Gear[0], 100800000000000);
}

TEST_F(Equipment, MergingTheLastCopiesPutsOnTheResult) {
    gear.Equip(Piece(GearType::Ring, Rare));
    for (int copy = 0; copy < 6; ++copy)
        Progress().AddGearInInventory(5, Rare);

    // Three copies make one of the next rarity. Spare copies are used first, so the ring on the
    // hand stays Rare until the last three are gone.
    gear.MergeGear(5, Rare, GearType::Ring);
    EXPECT_THAT(gear.PossessionIds(), ElementsAre(Packed::Create(5, 2, 3), Packed::Create(5, 3, 1)));
    EXPECT_EQ(gear.GetCurrentGearInfo(GearType::Ring)->rarity, Rare);

    gear.MergeGear(5, Rare, GearType::Ring);
    // Two epic copies are too few to merge, so this changes nothing.
    gear.MergeGear(5, Epic, GearType::Ring);
    EXPECT_THAT(gear.PossessionIds(), ElementsAre(1000203000000005));
    EXPECT_EQ(gear.GetCurrentGearInfo(GearType::Ring)->rarity, Epic);
}

using NextLaunch = ModelTest;

TEST_F(NextLaunch, RebuildsTheSameHero) {
    LoadGame();
    for (const std::string& key : Shared<AssetStore>().Locations("gear"))
        Shared<PlayerGear>().Equip({Shared<AssetStore>().Get<Gear>(key), Divine});
    Progress().AddDesign(0, 1);
    Shared<PlayerGear>().UpgradeLevel(GearType::Weapon, 1);
    // Star and upgrade are each written to the saved progress and also applied to the running
    // hero, since the value to compare is taken from the latter.
    Progress().UpgradeData = {kUpgradeAttack};
    Shared<UpgradeData>().AddStatsValue(Attack, Shared<UpgradeData>().upgradeInfos[0].attackValue);
    Progress().UpgradeHero(kDefaultHero, 0);
    Shared<Hero>().UpdateHeroInfo(Shared<Hero>().Info(), 2);
    const float attack = Shared<Hero>().GetHeroStats(Attack);
    Shared<GameStorage>().Save();

    Relaunch();
    LoadGame();
    // The shared objects are looked up again, because a relaunch replaces the ones used before.
    // The value kept from then is a plain copy.
    EXPECT_FLOAT_EQ(Shared<Hero>().GetHeroStats(Attack), attack);
    EXPECT_TRUE(Shared<PlayerGear>().EffectInfo());
}

}  // namespace
}  // namespace mm
