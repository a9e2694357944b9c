/*
 * Plays whole battles with random but repeatable stats and foes. Begin seeds Random, draws the
 * hero and two matches and starts the battle; PlayOut then steps the engine until an end screen
 * comes up, accepting revives on the way. The tests built on them look for battles that do not end
 * or that log errors, and for runs that differ under one seed. Two more tests use a fixed crowd to
 * limit draw calls and walk the chapter data to find each enemy's body.
 */
#include "BattleTest.h"
#include "battle/match/EnemiesPool.h"
#include "battle/speed/RPGTimeScale.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace mm {
namespace {

class RandomBattle : public BattleTest {
protected:
    // Two matches and a ball drop between them, which pays nothing.
    void Begin(int seed, int heroId) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        // Hero and first match are drawn in statements of their own, since C++ leaves the order of
        // function arguments open and another order would give another battle for the same seed.
        const Stats heroStats = RandomStats(900, 90);
        const Match first = RandomMatch();
        Load(heroId, heroStats, {{first}, {RandomMatch()}});
        // Ties the end of a match straight to ContinueGame, so the battle moves on without a
        // choice of cards.
        battle->matchEnd.Subscribe(*battle, &RPGGamePlayManager::ContinueGame);
        battle->StartGame().Detach();
    }

    // Takes the revive. Gives the end screen, or nothing when the battle does not end.
    std::string PlayOut(double step, const std::function<void()>& eachFrame = [] {}) {
        constexpr double kLongest = 900;
        // A battle that hangs must not hang the test, so it is given up after 900 seconds of
        // Time::Now.
        for (const double deadline = Time::Now() + kLongest; Time::Now() < deadline;) {
            engine->Step(step);
            eachFrame();
            if (screens.empty()) continue;
            if (screens.back() != "revive") return screens.back();
            // Cleared before the call: left in place, the same entry would be answered again on
            // the next frame, and cleared afterwards, a screen opened by the call would be lost.
            screens.clear();
            Convert<PopupReviveElement>(payload).revive();
        }
        return "";
    }

private:
    static Stats RandomStats(float health, float attack) {
        Stats stats{{HP, Random::Range(1.0f, health)}, {Attack, Random::Range(attack / 3, attack)}};
        // The number beside each stat is its upper bound, so Defense lies between 0 and 30. The
        // amount is drawn only for a stat that is given, so a new or moved row shifts the later
        // draws and changes the battle behind a seed.
        for (const auto& [type, most] : Stats{{Defense, 30},
                                              {Damage_Reduction, 0.4f},
                                              {Crit_Rate, 1},
                                              {Dodge, 0.4f},
                                              {Life_Steal, 0.2f},
                                              {Projectile, 4},
                                              {Ricochet, 4},
                                              {Fury, 3},
                                              {Revive, 1},
                                              {Reflects_Damage, 2},
                                              {Block_Count, 3},
                                              {Heal_By_Take_Damage, 0.3f},
                                              {Instant_Kill, 0.2f},
                                              {Crit_Count, 2},
                                              {Knock_Back_Value, 5},
                                              {Stun_Rate, 0.6f},
                                              {Scatter_Shot, 1}})
            if (Random::Range(0, 3) == 0) stats.push_back({type, Random::Range(0.0f, most)});
        return stats;
    }

    static Match RandomMatch() {
        constexpr std::array kBodies{"slime", "zombie", "wolf", "golem", "skeleton", "shaman", "zombie_boss"};
        Match match(static_cast<size_t>(Random::Range(0, EnemyMatch::kSlotCount) + 1));
        // Elements of a braced list are evaluated from left to right, so body, stats and boss flag
        // are drawn in a fixed order.
        for (Foe& foe : match)
            foe = {Random::Pick(kBodies), RandomStats(120, 40), Random::Range(0, 8) == 0};
        return match;
    }
};

// A hero, and whether at double speed.
class Sweep : public RandomBattle, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Sweep, EveryBattleComesToAnEnd) {
    constexpr int kBattles = 100;
    constexpr std::array kSteps{1.0 / 60, 1.0 / 30, 1.0 / 20, 1.0 / 10};
    const auto [heroId, isDouble] = GetParam();
    if (isDouble) Shared<RPGTimeScale>().OnClickX2Button();

    std::map<std::string, int> ends;
    for (int i = 0; i < kBattles; ++i) {
        // Gives each pair of hero and speed its own 100 seeds: 818001 takes 163600200 to 163600299
        // at normal speed and the next 100 at double.
        const int seed = (heroId * 2 + isDouble) * kBattles + i;
        Begin(seed, heroId);
        const std::string end = PlayOut(kSteps[static_cast<size_t>(i) % kSteps.size()]);
        ASSERT_EQ(end, hero->IsAlive() ? "win" : "lose") << "seed " << seed;
        // Taken after each battle, so that an error is reported with the seed that led to it.
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "seed " << seed;
        ++ends[end];
    }
    EXPECT_EQ(ends.size(), 2u) << "the sweep should hold both wins and losses";
}

INSTANTIATE_TEST_SUITE_P(Heroes, Sweep,
                         testing::Combine(testing::Values(818001, 818002, 818003), testing::Bool()));

TEST_F(RandomBattle, TheSameSeedGivesTheSameBattle) {
    const auto record = [&](int seed) {
        std::vector<float> frames;
        Begin(seed, kArcher);
        PlayOut(kStep, [&] {
            for (const auto& foe : battle->Teams().GetEnemies())
                if (hero->IsAlive())
                    frames.insert(frames.end(), {Health(*hero), Health(*foe), foe->GetCPosition().x});
        });
        return frames;
    };
    // Seed 8 runs between the two runs of 7, so state left over from another battle would show. It
    // also shows that the recording depends on the seed at all.
    const auto first = record(7);
    EXPECT_NE(record(8), first);
    EXPECT_EQ(record(7), first);
}

TEST_F(RandomBattle, ACrowdedFrameStaysWithinItsDrawCalls) {
    Match crowd;
    for (const char* body : {"zombie_boss", "golem", "wolf", "zombie", "shaman", "skeleton"})
        crowd.push_back({body, {{HP, 200}, {Attack, 10}}});
    Load(kGunner,
         {{HP, 900}, {Attack, 10}, {Projectile, 3}, {Scatter_Shot, 1}, {Ricochet, 2}, {Life_Steal, 0.1f}},
         {{crowd}});
    battle->StartGame().Detach();

    std::ptrdiff_t most = 0;
    const auto draws = [](const DrawList::Command& command) {
        return !std::holds_alternative<DrawList::Begin3D>(command) &&
               !std::holds_alternative<DrawList::View3D>(command);
    };
    EXPECT_EQ(PlayOut(1.0 / 15,
                      [&] { most = std::max(most, std::ranges::count_if(engine->Draw().commands, draws)); }),
              "win");
    RecordProperty("drawCalls", static_cast<int>(most));
    // No more than one draw for each of the six foes would mean that the count misses part of the
    // scene.
    EXPECT_GT(most, std::ssize(crowd));
    // The views over the battle need some too.
    EXPECT_LE(most, 50);
}

TEST_F(RandomBattle, EveryShippedEnemyHasItsBodyInItsSkin) {
    auto& pool = NewObject().Add<EnemiesPool>();
    int id = ChapterData::kFirstId;
    // Ids are taken to run without a gap from kFirstId, so the first one that finds no chapter
    // ends the walk.
    while (const auto* data = RPGIdentityDataUtility::FindIdentityAsset<ChapterData>(id++))
        for (const EnemyWave& wave : data->waves)
            for (const EnemyMatch& match : wave.matches)
                for (const EnemyAttributes& enemy : match.enemies)
                    ASSERT_NO_THROW(pool.ReturnToPool(*enemy.info, pool.GetEnemiesGraphic(*enemy.info)))
                        << enemy.info->graphic << " " << enemy.info->skinIndex;
}

}  // namespace

}  // namespace mm
