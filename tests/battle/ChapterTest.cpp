/*
 * Runs chapters through their matches, ball drops, cards and end screens, and checks the doubled
 * speed and the level events beside them. A test loads a chapter, subscribes its listeners,
 * detaches `StartGame` and then steps frames until a drop, a note or a screen has come; where the
 * battle waits for the player, the test gives the answer itself. Expected lists are in the order
 * of events, so they check the sequence as well as the values.
 */
#include <set>

#include "BattleTest.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/match/IWaveGUI.h"
#include "battle/scene/GamePlayTracker.h"
#include "battle/speed/RPGTimeScale.h"
#include "model/stats/StatsChannels.h"
#include "support/RecordingAnalytics.h"
#include "toolkit/time/Clock.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

using testing::ElementsAre;

// Turns each call to the wave display into a line of text, so that calls of different kinds can be
// compared in one list.
struct NotingDisplay : Object, IWaveGUI {
    void SetGraphic(const GraphicData& data) override {
        notes.push_back(fmt::format("wave {}/{} of {} {}", data.currentWaveIndex, data.totalWaves,
                                    data.matchCount, data.isBossWave ? "boss" : "plain"));
    }
    void SetMatchProgress(int match, float progress) override {
        notes.push_back(fmt::format("match {} at {}", match, progress));
    }
    void AnimationSlider(bool warning, float progress, float) override {
        notes.push_back(fmt::format("walk to {}{}", progress, warning ? " boss" : ""));
    }

    std::vector<std::string> notes;
};

class Chapter : public BattleTest {
protected:
    // Kills `weak` with one hit and falls to one hit of `deadly`.
    const Stats champion{{HP, 100}, {Attack, 10}};
    const Foe weak{"slime", {{HP, 10}}};
    const Foe deadly{"skeleton", {{HP, 1000}, {Attack, 1000}}};

    // Throws `std::bad_any_cast` if the last screen brought data of another type, as the revive
    // offer does.
    const RPGEndGameInfo& Result() const { return std::any_cast<const RPGEndGameInfo&>(payload); }
    PopupReviveElement::ActiveData Offer() const { return Convert<PopupReviveElement>(payload); }
};

TEST_F(Chapter, WavesLeadThroughTheirBallDropsToTheWin) {
    // The last match would fell the hero, yet the chapter is won: with the boss dead, it is not
    // fought out.
    Load(kArcher, champion, {{{weak, weak}, {weak}}, {{{"zombie_boss", {{HP, 20}}, true}}, {deadly}}});
    NotingDisplay display;
    Shared<ScriptableEventWaveGUI>().Register(display);
    std::vector<int> drops;
    battle->matchEnd.Subscribe(listener, [&](int shots) { drops.push_back(shots); });
    Shared<RPGTimeScale>().OnClickX2Button();

    battle->StartGame().Detach();
    EXPECT_EQ(Time::Scale(), 2);
    ASSERT_TRUE(RunUntil([&] { return !drops.empty(); }));
    RunSeconds(5);
    // Three more than the base, as many as the wave had foes, and the five further seconds bring
    // no second drop.
    EXPECT_THAT(drops, ElementsAre(hero->baseBall + 3));
    EXPECT_EQ(hero->currentBall, hero->baseBall);
    EXPECT_EQ(Time::Scale(), 1);
    // Match 0 tells 0.5 twice: progress is also reported when no foe has fallen since the last
    // time.
    EXPECT_THAT(std::exchange(display.notes, {}),
                ElementsAre("wave 0/2 of 2 plain", "match 0 at 0.5", "match 0 at 0.5", "match 0 at 1",
                            "walk to 0.5", "match 1 at 1", "walk to 1 boss"));

    // Stands in for the end of the ball drop, as the next call does for the choice of cards.
    battle->MiniGameCompleted(0);
    hero->ContinueGame();
    EXPECT_EQ(NextScreen(), "win");
    EXPECT_EQ(display.notes.front(), "wave 1/2 of 2 boss");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Result().isNextChapter);
    EXPECT_EQ(std::tuple(Result().waveCount, Result().maxWave, Result().expValue, Result().coinValue),
              std::tuple(1, 2, 57, 99));
}

TEST_F(Chapter, AReplayPaysByTheHighestChapterAndOpensNone) {
    Progress().ChapterIndex = 3;
    Load(kArcher, champion, {{{weak}}}, 1);
    hero->GetBeforeRewardStats().coinsBonus = 0.5f;
    // Asked without starting the battle. Chapter 1 lies below the saved 3, which makes it a
    // replay.
    const RPGEndGameInfo info = battle->GetInfo();
    EXPECT_FALSE(info.isNextChapter);
    EXPECT_EQ(info.coinValue, 164);
    EXPECT_THAT(info.designRewardType, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(info.designRewardAmount, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
}

TEST_F(Chapter, TheReviveIsOfferedOnceAndTakesTheMatchUp) {
    Load(kArcher, champion, {{{deadly}}});
    battle->StartGame().Detach();
    ASSERT_EQ(NextScreen(), "revive");
    Offer().revive();
    EXPECT_EQ(Health(*hero), 100);
    EXPECT_EQ(NextScreen(), "lose");
    // One shot of 10 before the revive and one after it. Falling again leads straight to the loss.
    EXPECT_EQ(Health(*foes[0]), 980);
    EXPECT_FALSE(Result().isNextChapter);

    Load(kArcher, champion, {{{deadly}}});
    battle->StartGame().Detach();
    ASSERT_EQ(NextScreen(), "revive");
    Offer().leave();
    EXPECT_EQ(NextScreen(), "lose");
}

TEST_F(Chapter, AHeroThatFallsWithItsLastFoeWinsByReviving) {
    for (const int heroId : {kArcher, kLumberjack, kGunner}) {
        // The slime reflects the blow that kills it, so both fall in the same turn.
        Load(heroId, champion, {{{{"slime", {{HP, 1}, {Reflects_Damage, 100}}}}}});
        battle->StartGame().Detach();
        ASSERT_EQ(NextScreen(), "revive");
        Offer().revive();
        EXPECT_EQ(NextScreen(), "win");
        RunSeconds(3);
        // In three seconds, a death still running from before the revive would have taken the body
        // away.
        EXPECT_TRUE(hero->Graphic().IsLive());
    }
}

TEST_F(Chapter, AnEnemyThatDiesInItsTurnCostsTheNextOneItsTurn) {
    const auto shooter = [](float health, float attack) {
        return Foe{"skeleton", {{HP, health}, {Attack, attack}}};
    };
    Load(kArcher, {{HP, 1000}, {Reflects_Damage, 1}}, {{{shooter(1, 1), shooter(999, 2), shooter(999, 4)}}});
    std::vector<float> lost;
    battle->gameMatch->onProgressUpdate.Subscribe(listener, [&] { lost.push_back(1000 - Health(*hero)); });
    battle->StartGame().Detach();
    ASSERT_TRUE(RunUntil([&] { return lost.size() == 6; }));
    // The hero's turn costs nothing. The first foe strikes for 1 and dies of the reflected damage;
    // the second is passed over, and the third adds 4, which makes 5. In the next round the hero's
    // turn again adds nothing, then 2 and 4 make 7 and 11.
    EXPECT_THAT(lost, ElementsAre(0, 1, 5, 5, 7, 11));
}

TEST_F(Chapter, TheBattleGoesOnWhenTheDeadLinger) {
    Load(kArcher, champion, {{{weak}, {weak}}, {{weak}}});
    const Ref body = foes[0]->Graphic();
    // Far longer than the fights take, so a battle that waited for the dead would stall here.
    body->behaviours->times.dieDuration = 100;
    bool isWaveOver = false;
    battle->matchEnd.Subscribe(listener, [&] { isWaveOver = true; });
    battle->StartGame().Detach();
    ASSERT_TRUE(RunUntil([&] { return isWaveOver; }));
    EXPECT_EQ(&battle->Teams().GetEnemies()[0]->Graphic(), body.Get());
}

TEST_F(Chapter, ACrowdAddsControllersForGoodAndBodiesServeAgainByTheirKind) {
    const Match crowd(6, weak);
    Load(kArcher, champion, {{crowd, {weak, {"skeleton", {{HP, 10}}}}}, {{weak}}});
    const auto bodies = [&] {
        std::set<const UnitGraphic*> made;
        for (const auto& foe : battle->Teams().GetEnemies())
            made.insert(&foe->Graphic());
        return made;
    };
    const std::set crowdsBodies = bodies();
    const auto controllers = battle->gameMatch->Node().FindAllInChildren<UnitController>();
    // The hero and the six of the crowd.
    ASSERT_EQ(controllers.size(), 7);

    NotingDisplay display;
    Shared<ScriptableEventWaveGUI>().Register(display);
    battle->StartGame().Detach();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(display.notes, "walk to 0.5") == 1; }));
    EXPECT_EQ(battle->gameMatch->Node().FindAllInChildren<UnitController>(), controllers);
    const std::set secondBodies = bodies();
    EXPECT_EQ(std::ranges::count_if(secondBodies, [&](auto* body) { return crowdsBodies.contains(body); }), 1)
        << "a slime's body serves again, and the skeleton gets a new one";
}

TEST_F(Chapter, CardsAreEquippedInTurnAndWaveCardsActBeforeEveryWave) {
    const auto attack = [](float value) {
        return StatsModifier{
            Attack, ModifierType::Additive, EffectType::Buff, ChangeType::CurrentAndMax, value, "+{0}"};
    };
    UnlimitedCardModifier once;
    once.statsModifier = attack(100);
    once.statsModifierEvent = Shared<StatsChannels>().changeStatsEvent;
    WaveStackCardModifier everyWave;
    everyWave.statsModifier = attack(0);
    everyWave.value = {1, 2};
    everyWave.statsModifierEvent = Shared<StatsChannels>().waveChangeStatsEvent;
    Face(kArcher, champion, {weak});

    hero->ApplyCard(everyWave);
    hero->ApplyCard(once);
    hero->StartWave(0.1f).Detach();
    // The cards wait out the delay of 0.1 seconds, so nothing has changed yet.
    EXPECT_EQ(hero->GetStatsValue(Attack), 10);
    RunSeconds(0.3);
    // The card that acts once comes first, although it was equipped second.
    EXPECT_THAT(Floating(), ElementsAre("+100", "+1"));

    hero->ApplyCard(everyWave);
    hero->StartWave(0.1f).Detach();
    RunSeconds(0.3);
    // The first wave left 111. The second adds 3, the stacked card's 1 and 2 together, and the 100
    // does not come again.
    EXPECT_EQ(hero->GetStatsValue(Attack), 114);
    EXPECT_EQ(hero->GetSelectCardInfo().wave, 2);
}

using Speed = Chapter;

TEST_F(Speed, ASavedWindowKeepsTheShorterOfItsTwoTimes) {
    auto& speed = Shared<RPGTimeScale>();
    EXPECT_TRUE(speed.IsFree());
    // Seconds until the saved end, seconds on the saved counter, and the shorter of them as
    // expected: 1200 against 1800 gives 1200, while an end 5 seconds ago gives 0.
    for (const auto& [endsIn, saved, left] :
         {std::tuple{1200, 1800, 1200}, {9000, 300, 300}, {-5, 1800, 0}}) {
        Progress().TimeScale = {DateTimeUtilities::ToLong(Clock::UtcNow().AddSeconds(endsIn)),
                                static_cast<float>(saved)};
        speed.SetUp({});
        speed.StartRPG();
        EXPECT_NEAR(speed.CurrentCountDown(), left, 1);
        EXPECT_EQ(Time::Scale(), left > 0 ? 2 : 1);
        EXPECT_FALSE(speed.IsFree());
    }
}

TEST_F(Speed, AWindowWaitsForTheBattleAndMayEndInAPause) {
    Load(kArcher, champion, {{{weak}}});
    auto& speed = Shared<RPGTimeScale>();
    speed.SetUp(battle);
    speed.OnClickX2Button();
    EXPECT_EQ(Time::Scale(), 1);
    speed.StartRPG();
    speed.PauseGame();
    EXPECT_EQ(NextScreen(), "pause");
    speed.ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);

    speed.PauseGame();
    // The window runs out during the pause. The scale must stay 0 until the game resumes, and then
    // go to 1 and not back to 2.
    Progress().TimeScale.countdown = 0.001f;
    speed.Update();
    EXPECT_EQ(Time::Scale(), 0);
    speed.ResumeGame();
    EXPECT_EQ(Time::Scale(), 1);

    speed.PauseGame();
    battle->Node().SceneRoot().Destroy();
    RunFrames();
    // A battle destroyed in a pause must give the time back, or whatever follows it would stand
    // still.
    EXPECT_EQ(Time::Scale(), 1);
}

using LevelTrack = EngineTest;

TEST_F(LevelTrack, TellsHowAChapterBeganAndEnded) {
    auto& analytics = RecordingAnalytics::Install();
    TrackerManager::NotifyAnalyticsReadyEvent();
    // Drops whatever was reported up to here, so the list below starts with the chapter.
    analytics.Take();
    // The last argument is 7 here. An end with 7 is told as `is_view_ads=_0`, and the one with 8
    // as `_1`.
    GamePlayTracker::_StartGame(4, 0, 7);
    // No time runs between the three ends, so each tells the same 1.50.
    RunSeconds(1.5);
    GamePlayTracker::_WinGame(3, 7);
    GamePlayTracker::_LoseGame(2, "die", 8);
    GamePlayTracker::_SurrenderGame(1, 7);
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre("level_track step=0 action_type=_start action_name=_start level=4 mode=normal",
                    "level_track step=3 action_type=_end action_name=_end level=4 is_view_ads=_0 mode=normal "
                    "result=_win duration=1.50 is_use_booster=_0",
                    "level_track step=2 action_type=_end action_name=_end level=4 is_view_ads=_1 mode=normal "
                    "result=_lose lose_reason=die duration=1.50 is_use_booster=_0",
                    "level_track step=1 action_type=_end action_name=_surrender level=4 is_view_ads=_0 "
                    "mode=normal result=_lose duration=1.50 is_use_booster=_0"));
}

}  // namespace

}  // namespace mm
