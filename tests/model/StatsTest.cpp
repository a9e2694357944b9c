/*
 * Checks the arithmetic of unit stats, the texts that describe them, and the cards and counters
 * that raise modifiers. The stats are tested directly, on plain values. Cards and counters share
 * an event channel owned by the fixture: whatever they raise there is noted in a list, which the
 * tests compare with the expected sequence. That list grows through a whole test unless it is
 * emptied on the way.
 */
#include "model/cards/CardModifier.h"
#include "model/stats/ConditionUnitStats.h"
#include "model/stats/RPGDescription.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre, testing::IsEmpty;
using enum ModifierType;
using enum ChangeType;

TEST(UnitStats, ModifiersMoveTheValueAndOnlySomeTheMaximum) {
    struct Case {
        ModifierType type;
        ChangeType change;
        float amount, value, max;
    };
    // From 60 of 200, on a base of 100.
    for (auto [type, change, amount, value, max] :
         std::vector<Case>{{Additive, CurrentOnly, 10, 70, 200},
                           {Additive, CurrentOnly, 500, 200, 200},
                           {Additive, CurrentAndMax, 500, 560, 700},
                           {MultiplicativeByBase, CurrentAndMax, 0.2f, 80, 220},
                           {MultiplicativeByMax, CurrentOnly, 0.2f, 100, 200}}) {
        // Gives 60 of 200 on a base of 100. By base, 0.2 then adds 20 and makes 80 of 220; by
        // maximum it adds 40 and makes 100. Adding 500 to the current value alone stops at 200.
        UnitStats lasting;
        lasting.AddBaseValue(100);
        lasting.SetMaxValue(200);
        lasting.DecreaseCurrentValue(40);
        // The copy gets the same modifier as a conditional one. Both must show the same numbers at
        // first, but ResetTemp takes back the conditional one alone.
        UnitStats passing = lasting;
        const StatsModifier modifier{.modifierType = type, .changeType = change, .value = amount};

        lasting.Execute(modifier);
        lasting.ResetTemp();
        passing.Execute(ConditionStatsModifier{modifier});
        for (const UnitStats& stats : {lasting, passing}) {
            EXPECT_FLOAT_EQ(stats.Value(), value);
            EXPECT_FLOAT_EQ(stats.MaxValue(), max);
        }
        passing.ResetTemp();
        EXPECT_EQ(passing.ToString(), "\r100 [60 / 200]");
        EXPECT_EQ(passing.Value(), 60);
    }
}

TEST(StatsTexts, FallBackToTheStatsNameAndShowSomeAmountsInPercent) {
    EXPECT_EQ(RPGDescription::StatsText(StatsType::Projectile), "Projectile");
    // A percent sign behind the placeholder makes 0.25 read as 25; without it the amount is shown
    // as it is.
    EXPECT_EQ(StatsModifier{.statsEffectText = " +{0}% Crit"}.GetBuffText(0.25f), " +25% Crit");
    EXPECT_EQ(StatsModifier{.statsEffectText = "+{0} HP"}.GetBuffText(0.25f), "+0.25 HP");
}

// Notes the value of each modifier that is raised; negative for one that is taken back.
struct Modifiers : EngineTest, Object {
    Modifiers() {
        channel.OnEventRaised.Subscribe(*this, [this](const StatsModifier& modifier) {
            raised.push_back(modifier.isUnEquip ? -modifier.value : modifier.value);
        });
    }

    ScriptableEventStatsModifier channel;
    std::vector<float> raised;
};

TEST_F(Modifiers, ACounterFiresEachWatcherByItsOwnRule) {
    // Counts how often a watcher for "at least 3" fires while seven kills come in one by one.
    const auto firings = [&](ConditionApply apply, bool reset, int applyCount) {
        ConditionStatsModifier watcher{{.value = 1}, apply};
        watcher.conditionType = ConditionType::GreaterThanOrEqualTo;
        watcher.conditionValue = 3;
        watcher.resetIfConditionIsMet = reset;
        watcher.applyCount = applyCount;

        ConditionUnitStats kills(channel);
        kills.Apply(watcher);
        // Denying a copy must not remove the watcher: they are told apart by identity, not by
        // equal values.
        kills.Deny(ConditionStatsModifier(watcher));
        for (int i = 0; i < 7; ++i)
            kills.IncreaseCurrentValue(1);
        // Once denied, the watcher stays silent though ten more kills would meet its condition,
        // and the counter is left at 0.
        kills.Deny(watcher);
        kills.IncreaseCurrentValue(10);
        EXPECT_EQ(kills.Value(), 0);
        // Takes the list and leaves an empty one, so that each call counts from zero.
        return std::exchange(raised, {}).size();
    };
    // With a reset, kills 3 and 6 fire. Without it, kills 3 to 7 do, five times. BeforeAttack
    // gives five in spite of the reset flag. An applyCount of -1 sets no limit, 2 stops after two,
    // and 0 still lets one through.
    EXPECT_EQ(firings(ConditionApply::StraightWay, true, -1), 2u);
    EXPECT_EQ(firings(ConditionApply::StraightWay, false, -1), 5u);
    EXPECT_EQ(firings(ConditionApply::BeforeAttack, true, -1), 5u);
    EXPECT_EQ(firings(ConditionApply::StraightWay, false, 2), 2u);
    EXPECT_EQ(firings(ConditionApply::StraightWay, false, 0), 1u);

    // Equality allows for rounding: a difference of 0.000001 passes, 0.0001 does not. Zero against
    // zero has to pass as well.
    EXPECT_TRUE(ConditionUnitStats::IsConditionMatch(ConditionType::EqualTo, 3, 3.000001f));
    EXPECT_TRUE(ConditionUnitStats::IsConditionMatch(ConditionType::EqualTo, 0, 0));
    EXPECT_FALSE(ConditionUnitStats::IsConditionMatch(ConditionType::EqualTo, 3, 3.0001f));
}

TEST_F(Modifiers, AStackCardGrowsDearerUntilItIsUsedUp) {
    StackCardModifier card;
    card.statsModifierEvent = channel;
    card.statsModifier.modifierType = MultiplicativeByBase;
    card.description = "+{0}%";
    // One amount for each level, so this card can be equipped twice, for 5 and then for 5 + 3 = 8.
    card.value = {0.1f, 0.125f};
    card.cost = 5;
    card.costStep = 3;

    for (auto [cost, text] : {std::pair(5, "+10%"), std::pair(8, "+12.5%")}) {
        EXPECT_TRUE(card.IsAvailable());
        EXPECT_EQ(card.Cost(), cost);
        EXPECT_EQ(card.Description(), text);
        card.Equip();
    }
    EXPECT_FALSE(card.IsAvailable());
    EXPECT_EQ(card.Description(), "+12.5%");
    // A used-up card raises nothing more. Of the three UnEquip calls, two take back the levels,
    // last one first, and the third finds nothing left.
    card.Equip();
    for (int i = 0; i < 3; ++i)
        card.UnEquip();
    EXPECT_THAT(raised, ElementsAre(0.1f, 0.125f, -0.125f, -0.1f));
}

TEST_F(Modifiers, AWaveCardRaisesTheSumOfItsLevels) {
    WaveStackCardModifier card;
    card.statsModifierEvent = channel;
    card.value = {1, 2, 3};
    card.Equip();
    card.Equip();
    card.UnEquip();
    card.Equip();
    card.Equip();
    // Levels 1 and 2 raise 1 and 1 + 2 = 3. UnEquip takes back that 3, yet the next value raised
    // is 6 = 1 + 2 + 3 and not 3 again. Five calls make four events.
    EXPECT_THAT(raised, ElementsAre(1, 3, -3, 6));
}

TEST_F(Modifiers, AnUnlimitedCardGivesBackOnlyWhatWasTaken) {
    UnlimitedCardModifier card;
    card.statsModifierEvent = channel;
    card.statsModifier.value = 4;
    // Nothing was equipped yet, so there is nothing to give back.
    card.UnEquip();
    EXPECT_THAT(raised, IsEmpty());
    card.Equip();
    card.UnEquip();
    EXPECT_THAT(raised, ElementsAre(4, -4));
}

}  // namespace
}  // namespace mm
