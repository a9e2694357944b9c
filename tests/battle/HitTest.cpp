/*
 * Checks what a single hit does by calling UnitContact::Contact directly, with no shot in flight.
 * Duel sets up the hero and one foe with given stats, Strike and BeStruck land a hit in either
 * direction, and the tests read the returned ContactInfo, the health left or the floating texts.
 * The tests of bars and status effects also let time run.
 */
#include <set>

#include "BattleTest.h"
#include "battle/effects/RPGEffect.h"
#include "battle/effects/UnitGUI.h"
#include "battle/hits/UnitContact.h"
#include "engine/ui/Image.h"
#include "model/stats/StatsChannels.h"

namespace mm {
namespace {

using testing::ElementsAre;
using UnitContact::Contact;

class Hit : public BattleTest {
protected:
    // The hero and one enemy, each with 1000 HP and whatever else is given.
    void Duel(Stats heroStats, Stats foeStats, bool isBoss = false) {
        heroStats.push_back({HP, 1000});
        foeStats.push_back({HP, 1000});
        Face(kArcher, heroStats, {{"skeleton", foeStats, isBoss}});
    }
    // The first argument deals the hit, so attackingIsDeath speaks of the hero here and of the foe
    // in BeStruck.
    ContactInfo Strike() { return Contact(*hero, *foes[0]); }
    ContactInfo BeStruck() { return Contact(*foes[0], *hero); }
};

TEST_F(Hit, DamageFollowsFromBothSidesStats) {
    // The Defense rows fit 100 * 100 / (100 + Defense). Armor_Piercing and Boss_Damage count on
    // the unit being hit: a piercing of 0.75 leaves 25 Defense, and 10000 / 125 = 80, while a
    // negative one acts as zero. A crit gives 100 * (2 + 0.5) = 250.
    const struct {
        Stats attacker, defender;
        bool isBoss;
        float taken;
    } cases[]{
        {{{Attack, 100}}, {}, false, 100},
        {{{Attack, 100}}, {{Defense, 100}}, false, 50},
        {{{Attack, 100}}, {{Damage_Reduction, 0.2f}}, false, 80},
        {{{Attack, 100}}, {{Damage_Reduction, 3}}, false, 0},
        {{{Attack, 100}}, {{Defense, 100}, {Armor_Piercing, 0.75f}}, false, 80},
        {{{Attack, 100}}, {{Defense, 100}, {Armor_Piercing, -1}}, false, 50},
        {{{Attack, 100}, {Armor_Piercing, 1}}, {{Defense, 100}}, false, 50},
        {{{Attack, 100}}, {{Boss_Damage, 0.5f}}, true, 150},
        {{{Attack, 100}}, {{Boss_Damage, 0.5f}}, false, 100},
        {{{Attack, 100}, {Crit_Rate, 1}, {Crit_Damage, 0.5f}}, {}, false, 250},
        {{{Attack, 100}, {Instant_Kill, 1}}, {}, false, 1000},
        {{{Attack, 100}, {Instant_Kill, 1}}, {}, true, 100},
        {{}, {}, false, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        Duel(one.attacker, one.defender, one.isBoss);
        EXPECT_FLOAT_EQ(Strike().takeDamage, one.taken);
        EXPECT_FLOAT_EQ(Health(*foes[0]), 1000 - one.taken);
    }
}

TEST_F(Hit, BlocksComeBeforeDodgesAndNeitherSpendsTheAttackersBonuses) {
    // First attack and crit together give 10 * (1 + 2) * 2 = 60. Seeing it on the fourth hit means
    // that the two blocks and the dodge used up neither bonus.
    Duel({{Attack, 10}, {Crit_Count, 1}, {First_Attack_Damage, 2}}, {{Block_Count, 2}, {Dodge, 1}});
    for (int i = 0; i < 3; ++i)
        Strike();
    foes[0]->FindStats(Dodge)->ResetCurrentValue();
    Strike();
    Strike();
    EXPECT_THAT(Floating(), ElementsAre("Block!", "Block!", "Dodge!", "60", "10"));
}

TEST_F(Hit, ShownNumbersRoundHalvesToEven) {
    // Rounding halves up would show 3 for 2.5, and rounding them down would show 3 for 3.5.
    Duel({{Attack, 2.5f}}, {{Attack, 3.5f}});
    Strike();
    BeStruck();
    EXPECT_THAT(Floating(), ElementsAre("2", "4"));
}

TEST_F(Hit, OnlyTheHeroHeals) {
    const Stats healing{{Attack, 100}, {Life_Steal, 0.1f}, {Heal_By_Take_Damage, 0.25f}};
    // The hero goes 1000 - 100 + 25 = 925, steals 10 and is hit again to 860. The foe has the same
    // stats but gets nothing back.
    Duel(healing, healing);
    BeStruck();
    EXPECT_FLOAT_EQ(Health(*hero), 925);
    Strike();
    BeStruck();
    EXPECT_FLOAT_EQ(Health(*hero), 860);
    EXPECT_FLOAT_EQ(Health(*foes[0]), 900);
}

TEST_F(Hit, ReviveSavesOnceAndReflectedDeathIsNotUndoneByLifeSteal) {
    // Each strike reflects 100 * 10 = 1000 onto the hero. The first time Revive gives 300 and
    // Life_Steal adds 100; the second time the stolen 100 must not raise the dead.
    Duel({{Attack, 100}, {Life_Steal, 1}, {Revive, 0.3f}}, {{Reflects_Damage, 10}});
    EXPECT_FALSE(Strike().attackingIsDeath);
    EXPECT_FLOAT_EQ(Health(*hero), 400);
    EXPECT_TRUE(Strike().attackingIsDeath);
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_TRUE(BeStruck().defendingIsDeath);
}

TEST_F(Hit, AUnitGivesItsHealthBarBackOnce) {
    Duel({{Reflects_Damage, 100}}, {{Attack, 100}});
    BeStruck();
    BeStruck();
    foes[0]->AfterTakeDamage(false);

    // A bar returned twice would be given out twice, and the set would refuse the second insert.
    std::set<UnitGUI*> bars;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(bars.insert(&battle->graphicUI->GetGUI(false)).second);
}

TEST_F(Hit, ConditionalBonusesLastForOneHit) {
    ConditionStatsModifier lastStand{
        {.statsType = Attack, .changeType = ChangeType::CurrentAndMax, .value = 50}};
    lastStand.conditionType = ConditionType::LessThan;
    lastStand.conditionModifierType = ModifierType::MultiplicativeByMax;
    lastStand.conditionValue = 0.5f;
    ConditionStatsModifier slayer = lastStand;
    slayer.conditionApply = ConditionApply::BossWave;

    // The foe is a boss, so slayer alone lifts the first strike to 150. The hit of 600 then leaves
    // 400 of 1000 HP, below half, and both bonuses make 200.
    Duel({{Attack, 100}}, {{Attack, 600}}, true);
    hero->ConditionChangeStats(lastStand);
    hero->ConditionChangeStats(slayer);
    EXPECT_FLOAT_EQ(Strike().takeDamage, 150);
    BeStruck();
    EXPECT_FLOAT_EQ(Strike().takeDamage, 200);
    EXPECT_FLOAT_EQ(hero->GetStatsValue(Attack), 100);
}

TEST_F(Hit, AKillFiresItsCounterButHealsNoDeadHero) {
    ConditionStatsModifier feast{{.statsType = HP, .value = 70, .statsEffectText = "+{0}"}};
    feast.conditionApply = ConditionApply::StraightWay;
    feast.conditionStats = Kill_Count;

    for (const auto& [reflected, left] : {std::pair{0.5f, 570.0f}, {1.0f, 0.0f}}) {
        // Reflecting half of 1000 leaves 500, and the kill adds 70. Reflecting all of it kills the
        // hero too, and then the 70 must not count.
        Duel({{Attack, 1000}}, {{Reflects_Damage, reflected}});
        hero->ConditionChangeStats(feast);
        Strike();
        EXPECT_FLOAT_EQ(Health(*hero), left);
    }
}

TEST_F(Hit, TheBarSlidesDownWithATrailAndJumpsUp) {
    Duel({}, {{Attack, 600}});
    const UnitGUI& bar = *battle->graphicUI->playerGUI;
    BeStruck();
    EXPECT_EQ(bar.healthAmount->Text(), "400");
    EXPECT_FALSE(bar.defenceObject->IsActive());
    // Stops two steps short of the delay, while hitFill still shows the old health behind the new
    // 0.4.
    RunSeconds(bar.delaySetHit - 2 * kStep);
    EXPECT_FLOAT_EQ(bar.currentFill->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(bar.hitFill->fillAmount, 1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(bar.hitFill->fillAmount, 0.4f);

    hero->Heal(300);
    EXPECT_FLOAT_EQ(bar.currentFill->fillAmount, 0.7f);
    EXPECT_FLOAT_EQ(bar.hitFill->fillAmount, 0.7f);
}

TEST_F(Hit, TheBarsOfACrowdStackUpAndComeDownAgain) {
    Face(kArcher, {{HP, 1}}, Match(2));
    const auto height = [&](size_t foe) {
        return foes[foe]->Node().FindInChildren<UnitGUI>()->Node().Position().y;
    };
    const float usual = height(0);
    foes[1]->SetLocalPosition(foes[0]->GetCPosition() + 0.1f * kForward, true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(height(0), usual);
    EXPECT_GT(height(1), usual + 0.2f);

    foes[1]->SetLocalPosition(foes[0]->GetCPosition() + 2.0f * kRight, true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(height(1), usual);
}

TEST_F(Hit, StatusEffectsRepeatByTheirKindAndFreeThemselves) {
    Duel({}, {});
    const auto shown = [&] { return hero->Node().FindAllInChildren<RPGEffectElement>().size(); };
    for (const auto& [type, total] :
         {std::pair{EffectType::Stun, 1u}, {EffectType::Heal, 2u}, {EffectType::Buff, 4u}}) {
        // Totals add up over the loop: a second Stun or Heal adds no element, a second Buff does,
        // hence 1, 2 and 4.
        Shared<RPGEffect>().UpdateEffect(hero->Graphic(), type);
        Shared<RPGEffect>().UpdateEffect(hero->Graphic(), type);
        EXPECT_EQ(shown(), total);
    }
    // Long enough for Heal and Buff to end by themselves; Stun stays until ClearEffect.
    RunSeconds(5);
    EXPECT_EQ(shown(), 1u);
    Shared<RPGEffect>().ClearEffect(hero->Graphic(), EffectType::Stun);
    EXPECT_EQ(shown(), 0u);
}

}  // namespace

}  // namespace mm
