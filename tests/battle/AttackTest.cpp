/*
 * Plays single turns of units and judges them mostly by the health that each side loses. A test
 * sets up a match with `Face`, may move foes or change their bodies' figures, and then runs
 * `Turn`, or holds the task of `Action` itself to look into the middle of a turn. Melee foes first
 * need `WalkUp`, since their blow comes on the last of `attackStep` turns. The closing tests check
 * the bodies and their files without any fight.
 */
#include "BattleTest.h"
#include "battle/arena/RPGMap.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/BodyData.h"
#include "battle/bodies/MeleeUnitGraphic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Attacks : public BattleTest {
protected:
    // With 1000 health it outlives the blows dealt here, so damage is read in full and not cut off
    // by a death.
    const Foe sturdy{"skeleton", {{HP, 1000}}};

    float DistanceToHero(const UnitController& foe) const {
        return glm::distance(foe.Graphic().Node().Position(), hero->Node().Position());
    }
    // Gives a reference, so a test can change this foe's figures; a body that is not melee makes
    // the cast throw `std::bad_cast`.
    MeleeAttackInfo& Walk(size_t foe) {
        return dynamic_cast<MeleeUnitGraphic&>(foes[foe]->Graphic()).attackInfo;
    }
    void WalkUp(size_t foe) {
        // Starts at 1 to leave the striking turn over: an `attackStep` of 3 means two turns here.
        for (int turn = 1; turn < Walk(foe).attackStep; ++turn)
            Turn(*foes[foe]);
    }
};

TEST_F(Attacks, EachProjectileHitsOnceWithEitherWayOfRepeating) {
    for (const ReAttackType type : {ReAttackType::AttackForward, ReAttackType::ReAnimation}) {
        // 2.9 counts as two more projectiles beside the first, so the turn does 3 times 10.
        Face(kArcher, {{HP, 1}, {Attack, 10}, {Projectile, 2.9f}}, {sturdy, sturdy});
        hero->Graphic().behaviours->times.reAttackType = type;
        EXPECT_THAT(Turn(*hero), ElementsAre(30, 0));
        RunSeconds(2);
        EXPECT_EQ(Health(*foes[0]), 970);
        EXPECT_EQ(hero->Graphic().behaviours->animator->CurrentClip(), "Idle");
    }
}

TEST_F(Attacks, RicochetGoesOnToOthersOnly) {
    // The whole part is the number of further foes: 0.5 gives none, 1.5 gives one, and 9 runs out
    // after the three in the match.
    for (const auto& [ricochet, struck] : {std::pair{0.5f, 1}, {1.5f, 2}, {9.0f, 3}}) {
        Face(kArcher, {{HP, 1}, {Attack, 10}, {Ricochet, ricochet}}, {sturdy, sturdy, sturdy});
        const auto damage = Turn(*hero);
        EXPECT_EQ(std::ranges::count(damage, 10), struck);
        EXPECT_EQ(std::ranges::count(damage, 0), 3 - struck);
    }
}

TEST_F(Attacks, FuryStartsOverWithEachKill) {
    Face(kArcher, {{HP, 1}, {Attack, 10}, {Fury, 2}}, {{"slime", {{HP, 10}}}, {"slime", {{HP, 20}}}, sturdy});
    foes[2]->SetLocalPosition({5, 0, 0}, true);
    // The first shot kills the slime of 10. Two more from Fury kill the one of 20, and that kill
    // grants two again, which take 20 from the third foe. The next turn has no kill and stays at
    // one shot.
    EXPECT_THAT(Turn(*hero), ElementsAre(10, 20, 20));
    EXPECT_THAT(Turn(*hero), ElementsAre(0, 0, 10));
}

TEST_F(Attacks, AFoeBehindIsChosenBeforeANearerOne) {
    Face(kArcher, {{HP, 1}, {Attack, 10}}, {sturdy, sturdy});
    foes[1]->SetLocalPosition(hero->GetCPosition() - 9.0f * kRight, true);
    EXPECT_THAT(Turn(*hero), ElementsAre(0, 10));
}

TEST_F(Attacks, TheAxeHitsBothWaysAndGrowsKeenerOnOneFoe) {
    Face(kLumberjack, {{HP, 1}, {Attack, 10}}, {sturdy, sturdy});
    EXPECT_THAT(Turn(*hero), ElementsAre(20, 0));

    const auto critRateOfATurn = [&] {
        const Task<> turn = hero->Action();
        // Read before any frame has run, so the bonus must be in place as soon as `Action`
        // returns.
        const float rate = hero->GetStatsValue(Crit_Rate);
        EXPECT_TRUE(RunUntil([&] { return !turn.IsRunning(); }));
        EXPECT_EQ(hero->GetStatsValue(Crit_Rate), 0);
        return rate;
    };
    const float step = critRateOfATurn();
    EXPECT_GT(step, 0);
    EXPECT_FLOAT_EQ(critRateOfATurn(), 2 * step);
    // The second turn on a foe raised the rate by one step and the third by two; a new foe starts
    // again from none.
    foes[0]->KillInstant();
    EXPECT_EQ(critRateOfATurn(), 0);
}

TEST_F(Attacks, TheShotgunHitsHarderUpCloseAndScattersAtAllWhoCanStrikeBack) {
    const Foe slime{"slime", {{HP, 1000}}};
    Face(kGunner, {{HP, 1}, {Attack, 10}, {Projectile, 1}, {Scatter_Shot, 1}},
         {slime, sturdy, slime, sturdy});
    dynamic_cast<ShootGunAttackModule&>(hero->Graphic().AttackHandle()).damageAdd = {4, 3, 2, 1, 0};
    // The figures fit two shots of 10 with 1 added per unit of attack, 20 each; close up, the
    // added 4 makes 50 each, 100 in all. The slime at index 2, neither aimed at nor walked up,
    // takes nothing.
    EXPECT_THAT(Turn(*hero), ElementsAre(40, 40, 0, 40));

    foes[0]->SetLocalPosition(hero->GetCPosition() + kRight * Shared<RPGMap>().MapSize() / 5.0f, true);
    EXPECT_THAT(Turn(*hero), ElementsAre(100, 100, 0, 100));
    EXPECT_EQ(hero->GetStatsValue(Attack), 10);
}

TEST_F(Attacks, ATurnThatIsCancelledTakesItsBonusBack) {
    for (const int heroId : {kLumberjack, kGunner}) {
        Face(heroId, {{HP, 1}, {Attack, 10}}, {sturdy});
        // The lumberjack's bonus shows from the second turn on the same foe, so one full turn goes
        // first.
        Turn(*hero);
        const auto strength = [&] { return hero->GetStatsValue(Attack) + hero->GetStatsValue(Crit_Rate); };
        const Task<> turn = hero->Action();
        RunFrames(3);
        EXPECT_GT(strength(), 10);
        hero->OnDie();
        EXPECT_FLOAT_EQ(strength(), 10);
    }
}

TEST_F(Attacks, MeleeWalksItsStepsFromEverySlotAndThenStrikes) {
    Face(kArcher, {{HP, 1000}}, Match(EnemyMatch::kSlotCount, {"zombie", {{HP, 1}, {Attack, 10}}}));
    for (size_t i = 0; i < foes.size(); ++i) {
        const float health = Health(*hero);
        WalkUp(i);
        EXPECT_EQ(Health(*hero), health);
        // The second row stops that much farther off, and lunges all the same.
        EXPECT_NEAR(DistanceToHero(*foes[i]), Walk(i).attackRange + Shared<RPGMap>().enemiesStandOff.at(i),
                    Walk(i).attackRangeRandomValue + 0.001f);
        Turn(*foes[i]);
        EXPECT_EQ(Health(*hero), health - 10);
    }
}

TEST_F(Attacks, ThreeWhoHaveWalkedUpStandApartAndLungeForTheirBlows) {
    Face(kArcher, {{HP, 1000}}, Match(3, {"slime", {{HP, 1}, {Attack, 10}}}));
    // The node of the behaviours, which makes the lunge, where `DistanceToHero` measures the
    // graphic's own node.
    const auto figure = [&](size_t foe) { return foes[foe]->Graphic().behaviours->Node().Position(); };
    for (size_t i = 0; i < foes.size(); ++i)
        WalkUp(i);
    for (size_t i = 0; i < foes.size(); ++i)
        EXPECT_GT(glm::distance(figure(i), figure((i + 1) % foes.size())), 1.2f);

    const vec3 home = figure(1);
    const Task<> turn = foes[1]->Action();
    ASSERT_TRUE(RunUntil([&] { return Health(*hero) < 1000; }));
    EXPECT_NEAR(glm::distance(figure(1), hero->Node().Position()),
                Walk(1).strikeRange * foes[1]->Graphic().scale, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(figure(1), home);
}

TEST_F(Attacks, KnockBackStunsOnlyWithAStepToSpareAndNeverTheHeavy) {
    for (const auto& [weight, spare, stunned] : {std::tuple{1, 0, false}, {1, 1, true}, {2, 9, false}}) {
        Face(kArcher, {{HP, 1000}}, {{"zombie"}});
        Walk(0).weight = static_cast<float>(weight);
        WalkUp(0);
        const vec3 slot = Shared<RPGMap>().GetPositionSlot(*foes[0]);
        // `WalkUp` took `attackStep` - 1 steps, so a spare of 0 pushes the foe exactly back to its
        // slot and 1 pushes one step more. The slot still stops it, and the step left over becomes
        // the stun, seen in the next two turns.
        foes[0]->SetKnockBack(Walk(0).attackStep - 1 + spare, 1, 2);
        RunSeconds(0.2);
        EXPECT_NEAR(foes[0]->Graphic().Node().Position().x, slot.x, 0.001f);

        Turn(*foes[0]);
        Turn(*foes[0]);
        EXPECT_EQ(Floating(), stunned ? Texts(2, "Stun!") : Texts());
        Turn(*foes[0]);
        EXPECT_GT(glm::distance(foes[0]->GetCPosition(), slot), 0.1f);
    }
}

TEST_F(Attacks, AHeavyFoeThatWasKnockedBackDoesNotWalkThroughTheHero) {
    Face(kArcher, {{HP, 1000}}, {{"golem"}});
    // Fields not named here take the struct's defaults and not the golem's own figures.
    Walk(0) = {.attackStep = 2, .attackRange = 0.5f, .minMoveRangeRatio = 0, .weight = 4};
    Shared<RPGMap>().SetPositionBySlot(*foes[0]);
    WalkUp(0);
    foes[0]->SetKnockBack(1, 0, 0);
    Turn(*foes[0]);
    EXPECT_GT(foes[0]->Graphic().Node().Position().x, hero->GetCPosition().x);
}

TEST_F(Attacks, TheBossSplitsItsDamageOverItsCombo) {
    // The 100 is split into two blows of 50, and a sure critical adds a third of 100. A hero with
    // 40 left falls to the first blow, which counts for 40 and ends the combo.
    const struct {
        float critRate, heroHealth;
        std::vector<float> blows;
    } cases[]{{0, 1000, {50, 50}}, {1, 1000, {50, 50, 100}}, {1, 40, {40}}};
    for (const auto& one : cases) {
        Face(kArcher, {{HP, one.heroHealth}},
             {{"zombie_boss", {{HP, 1}, {Attack, 100}, {Crit_Rate, one.critRate}}}});
        WalkUp(0);
        std::vector<float> blows;
        float health = Health(*hero);
        const Task<> turn = foes[0]->Action();
        ASSERT_TRUE(RunUntil([&] {
            // `exchange` yields the old health and stores the new: 1000 down to 950 notes 50.
            // Blows that land in the same frame would be noted as one.
            if (Health(*hero) < health) blows.push_back(std::exchange(health, Health(*hero)) - Health(*hero));
            return !turn.IsRunning();
        }));
        EXPECT_EQ(blows, one.blows);
    }
}

TEST_F(Attacks, EveryBodyIdlesWithoutABattle) {
    for (const std::string& name : ListAssets("content/bodies", ".json")) {
        const auto& body = Shared<AssetStore>().Instantiate("unit/" + name, NewObject()).Get<UnitGraphic>();
        RunFrames(5);
        EXPECT_EQ(body.behaviours->animator->CurrentClip(), "Idle") << name;
    }
}

TEST_F(Attacks, ABodyThatWouldStopABattleIsRefused) {
    const struct {
        const char *body, *change, *complaint;
    } cases[]{
        {"zombie", R"({"melee": {"attackStep": 1}})", "melee: attackStep"},
        {"zombie", R"({"clips": "battle/camera"})", "clips: lack Idle"},
        {"zombie", R"({"kind": "Combo"})", "two AttackTrigger"},
        {"zombie", R"({"animation": {"dieDuration": 5}})", "dieDuration"},
        {"zombie", R"({"cues": {"Step": {"sound": "nothing"}}})", "cues.Step.sound"},
        {"archer", R"({"weapon": {"joint": "fin"}})", "weapon.joint"},
        {"archer", R"({"weapon": {"projectile": {"kind": "Axe"}}})", "weapon.projectile"},
        {"archer", R"({"weapon": {"projectile": {"explosion": "nothing"}}})", "projectile.explosion"},
    };
    for (const auto& one : cases) {
        const Json json = Json::LoadAsset(fmt::format("content/bodies/{}.json", one.body));
        // One change is laid over a shipped file, so the complaint can be traced to that change,
        // and its text must name the place.
        EXPECT_THAT([&] { BodyData::From(json.Patched(Json::Parse(one.change, "change"))); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(one.complaint)));
    }
}

}  // namespace

}  // namespace mm
