/*
 * Drives the battle's views the way a player does, by taps and the Back key, and reads back what
 * is on screen. The fixture builds the managers and the in-game element, and stands in for the
 * battle itself: the card view reports to its ApplyCard and ContinueGame, which only take notes.
 * Tests open a view through Offer or a GameCommand, wait with Await for a control to become
 * reachable, press it, and then compare texts, wallet, progress and the recorded analytics.
 */
#include "ads/IAAController.h"
#include "battle/BattleViews.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/cardview/UICardView.h"
#include "battle/ending/UIEndGameView.h"
#include "battle/ending/UIReviveView.h"
#include "battle/hud/UIInGameView.h"
#include "battle/hud/WaveGUI.h"
#include "battle/speed/RPGTimeScale.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "flow/GameCommand.h"
#include "flow/RoutemarkRuntimeController.h"
#include "flow/loading/LoadingOverlays.h"
#include "support/ModelTest.h"
#include "support/RecordingAnalytics.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/tracker/TrackerManager.h"
#include "widgets/rewards/RewardParticleTarget.h"

namespace mm {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// The views over an empty battle, with ads that pay at once. The fixture plays the hero and the fight.
struct BattleViews : ModelTest, Object, ISelectCardModifier, IGetPauseInfo {
    BattleViews() {
        LoadGame();
        Prefs().SetInt(IAAController::kSkipAdsKey, 1);
        TrackerManager::NotifyAnalyticsReadyEvent();
        AssetStore& store = Shared<AssetStore>();
        RegisterElements(store);
        RegisterBattleViews(store);
        RegisterElementContent<GamePlayElement>(store, [](SceneObject&) {});
        // The menu gets no content; building it only sets the flag by which tests see that the
        // battle was left.
        RegisterElementContent<MainMenuElement>(store, [this](SceneObject&) { isInMenu = true; });
        // The managers hold the flow controller and its containers, so they have to exist before
        // the first GameCommand below is built.
        Instantiate(NewObject(), "Managers", BuildManagers);
        Shared<RPGTimeScale>().SetUp(this);
        GameCommand::Add<GamePlayElement>().Build();
        GameCommand::Add<InGameElement>().Build();
        RunSeconds(0.5);
        // Drops the events of the set-up, so that a test can compare the full list of its own.
        analytics.Take();
    }

    static void BuildManagers(SceneObject& root) {
        AddAudioManager(root);
        auto& flow = root.AddChild("Flow").Add<RoutemarkRuntimeController>();
        flow.elementContainer = flow.uiElementContainer = flow.Node();

        SceneObject& overlays = root.AddChild("Overlays");
        overlays.Add<Canvas>();
        overlays.Add<Image>();
        // Stretched over the whole screen and a raycast target, so while it is shown it keeps taps
        // from whatever lies below.
        SceneObject& blocker = overlays.AddChild("Blocker", false);
        blocker.Add<Image>().raycastTarget = true;
        blocker.Rect().Stretch();
        auto& progress = overlays.AddChild("Progress", false).Add<ImageLoadingProgress>();
        progress.canvasGroup = progress.Node().Add<CanvasGroup>();
        progress.slider = progress.Node().Add<Slider>();
        progress.text = progress.Node().Add<Label>();
        overlays.Add<LoadingController>().controllers = {blocker.Add<DisplayLoading>(), progress};
    }

    void ApplyCard(CardModifier& card) override { bought.push_back(card.id); }
    void ContinueGame() override { ++continued; }
    SelectCardInfo GetSelectCardInfo() const override { return {.wave = 1}; }
    RPGEndGameInfo GetInfo() const override { return {.waveCount = 2}; }

    template <class T>
    static T& Live() {
        return *Ref<T>(Shared<World>().FindLive<T>());
    }
    // Lists only what a tap could reach at this moment. An empty result can therefore mean that
    // the control is covered, not just that it is absent.
    static std::vector<Ui::Sighting> Controls(std::string_view name) {
        auto controls = Shared<Ui>().ReachableControls();
        std::erase_if(controls, [&](const auto& control) { return control.name != name; });
        return controls;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label : Shared<Ui>().VisibleTexts())
            texts.push_back(label.text);
        return texts;
    }
    void Await(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return !Controls(name).empty(); }, 6)) << name;
    }
    // A failed ASSERT in Await returns only from Await. If the control never came, at() then
    // throws and ends the test instead of tapping somewhere.
    void Press(std::string_view name, size_t index = 0) {
        Await(name);
        Tap(Controls(name).at(index).position);
    }

    // Opens the card view after a drop of that many balls, on exactly these cards.
    void Offer(int balls, std::vector<int> ids) {
        CardSet cards;
        for (const int id : ids)
            cards.emplace_back(Authored<CardModifier>(id));
        // All pools hold the same cards, so a reroll can bring nothing but the given ids,
        // whichever pool it draws from.
        const CardPools pools(HeroCardPool::kPoolCount, CardPool{cards});
        budget.SetBall(balls);
        budget.OpenCardView(pools, this, balls, 3);
        Live<UICardView>().OpenView(cards, pools, 3);
    }

    // Free, for 10, for 9 and for 8 balls.
    static constexpr int kFree = 41001, kTen = 41004, kNine = 41005, kEight = 41006;
    // The end screens show 4 of 5 waves. The 150 are coins, the 40 go to the third amount in the
    // wallet, and the last list holds the amounts for the six designs.
    static constexpr RPGEndGameInfo kWon{3, true, 4, 5, 150, 40, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 1}};

    // Member initializers run before the constructor's body, so the recorder is in place before
    // the first event of the set-up.
    RecordingAnalytics& analytics = RecordingAnalytics::Install();
    CardEconomicController& budget = Shared<CardEconomicController>();
    std::vector<int> bought;
    int continued = 0;
    bool isInMenu = false;
};

TEST_F(BattleViews, CardsAreBoughtOnlyOnceTheReelsStandAndOnlyWithEnoughBalls) {
    Offer(9, {kTen, kNine, kFree});
    RunSeconds(1.5);
    EXPECT_THAT(Shared<Ui>().ReachableControls(), IsEmpty());

    // This card costs 10 and there are 9 balls: the button can be tapped, but nothing is bought
    // and the view stays open.
    Press("BuyCard", 0);
    EXPECT_EQ(Live<UICardView>().cardElements[1]->itemGraphics[0]->sprite,
              Authored<CardModifier>(kNine).cardIcon);
    // Getting all would cost 10 + 9 + 0 = 19 balls.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"FREE", "Get All\n(9/19)"}));
    EXPECT_THAT(Controls("GetAll"), IsEmpty());
    EXPECT_THAT(bought, IsEmpty());

    Press("BuyCard", 1);
    EXPECT_THAT(Shared<Ui>().ReachableControls(), IsEmpty());
    Await("Pause");
    EXPECT_THAT(bought, ElementsAre(kNine));
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(Controls("BuyCard"), IsEmpty());
    EXPECT_THAT(analytics.Take(),
                Contains("level_track step=3 action_type=_action action_name=_prepare_skill skill=41005 "
                         "ball_remain=0 skill_list=41004,41005,41001 level=0"));
}

TEST_F(BattleViews, DoublingIsOfferedOnceAcrossARerollAndOneEventTellsOfAllOffers) {
    Offer(20, {kTen, kNine, kEight});
    Press("DoubleBalls");
    EXPECT_EQ(budget.EconomicScore(), 40);
    Press("ReRoll");
    EXPECT_THAT(Shared<Ui>().ReachableControls(), IsEmpty());
    Await("GetAll");
    EXPECT_THAT(Controls("DoubleBalls"), IsEmpty());
    // Whatever order the reroll gave, the three cards cost 10 + 9 + 8 = 27, which leaves 13 of the
    // 40 balls. The expected ids are read from bought because that order is random.
    Press("GetAll");
    Await("Pause");
    ASSERT_EQ(bought.size(), 3u);
    const std::string ids = fmt::format("{},{},{}", bought[0], bought[1], bought[2]);
    EXPECT_THAT(analytics.Take(),
                ElementsAre(HasSubstr(
                    fmt::format("button=x2,reRoll,get_all, skill={0} ball_remain=13 skill_list={0}", ids))));

    // A new offer allows doubling again. It has two cards for three places, so the third place
    // must not keep its old card.
    Offer(5, {kFree, kTen});
    Await("DoubleBalls");
    EXPECT_EQ(Controls("BuyCard").size(), 2u) << "the third card of the last offer is still for sale";
}

TEST_F(BattleViews, AnEpicCardTakesItsColourWhileItsReelStillSpins) {
    Authored<CardModifier>(kTen).rarity = CardRarity::Epic;
    Offer(20, {kTen, kNine, kEight});
    UICardElement& card = *Live<UICardView>().cardElements[0];
    std::optional<double> rise;
    card.upEpic.Subscribe(*this, [&] { rise = Time::Now(); });
    ASSERT_TRUE(RunUntil([&] { return card.glowFrame->color == theme::RarityColor(CardRarity::Epic); }, 3));
    // The colour follows the upEpic event by half a second. The tolerance allows for the length of
    // a frame, and value() throws if the event never came.
    EXPECT_NEAR(Time::Now() - rise.value(), 0.5, 0.04);
    EXPECT_TRUE(card.IsScrolling());
}

TEST_F(BattleViews, NoBlockerOutlivesTheCardViewOrCoversThePausePopup) {
    // No frame runs between the pause and the offer, so the popup and the card view open together.
    // Close can be pressed only if the card view's blocker does not lie over the popup.
    Live<UIInGameView>().OnClick_Pause();
    Offer(20, {kTen, kNine, kEight});
    Press("Close");
    RunSeconds(1.5);
    ASSERT_TRUE(Live<UICardView>().cardElements[0]->IsLive());
    // Takes the card view away while it is still live, so a blocker it had put up would now have
    // nobody to remove it.
    GameCommand::Release<InGameElement>().Build();
    RunSeconds(0.2);
    EXPECT_EQ(Shared<Ui>().HitTest({100, 100}), nullptr);
}

TEST_F(BattleViews, TheWaveDisplaySpacesItsMarkersAndGivesWayToTheBallDrop) {
    auto& waves = Live<WaveGUI>();
    ASSERT_EQ(Shared<ScriptableEventWaveGUI>().Get(), &waves);
    // The index counts from zero, so 1 shows as wave 2. Three matches put the markers a third of
    // the width apart, starting at the left edge: -1/2 + 2/3 = 1/6 for the last one.
    waves.SetGraphic({.currentWaveIndex = 1, .totalWaves = 6, .matchCount = 3});
    EXPECT_THAT(Texts(), Contains("Waves 2/6"));
    const float width = waves.slider->Rect().Size().x;
    EXPECT_FLOAT_EQ(waves.fillPoints[0]->Node().LocalPosition().x, -width / 2);
    EXPECT_FLOAT_EQ(waves.fillPoints[2]->Node().LocalPosition().x, width / 6);
    EXPECT_FALSE(waves.fillPoints[3]->IsLive());

    waves.SetGraphic({.currentWaveIndex = 5, .totalWaves = 6, .matchCount = 1, .isBossWave = true});
    waves.AnimationSlider(true, 1, 1);
    EXPECT_FALSE(waves.fillPoints[0]->IsLive());
    EXPECT_TRUE(waves.bossWaves->IsActive());
    RunSeconds(3);
    EXPECT_FALSE(waves.bossWaves->IsActive());

    // Once the ball drop starts, its ball count is the only text left, so the wave display must be
    // gone.
    Shared<ArenaChannels>().animationChangeStart.RaiseEvent(true);
    EXPECT_THAT(Texts(), ElementsAre("0"));
}

TEST_F(BattleViews, TheSpeedButtonIsFreeOnceAndCountsRealSecondsThroughAPause) {
    Shared<RPGTimeScale>().StartRPG();
    EXPECT_THAT(Texts(), Contains("Free"));
    Press("Speed");
    Press("Pause");
    Await("Leave");
    EXPECT_EQ(Time::Scale(), 0);
    // Part seconds are cut off: 1799 is 29 * 60 + 59, while rounding up would show 30:00. The
    // label has to follow even though the time scale is 0.
    Progress().TimeScale.countdown = 1799.4f;
    RunFrames();
    EXPECT_THAT(Texts(), Contains("29:59"));

    Shared<Input>().Post(input::Key::Back);
    Await("Pause");
    // Leaving the pause has to bring back the double speed, not 1.
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(Controls("Speed"), IsEmpty());
    Progress().TimeScale.countdown = 0;
    Await("Speed");
    EXPECT_THAT(Texts(), testing::Not(Contains("Free")));
}

TEST_F(BattleViews, AWinPaysAsItOpensPaysAgainForAnAdAndAdvancesOneChapter) {
    GameCommand::Add<RPGWinGameElement>().ActiveData(kWon).Build();
    RunFrames(5);
    // The 100 coins held before plus the 150 of kWon, paid without a press, so leaving early loses
    // nothing.
    EXPECT_EQ(Wallet().GetValue(ResourcesType::Coin), 250);
    EXPECT_TRUE(Shared<InfoData>().Value().needShowPopupRate);
    EXPECT_THAT(analytics.Take(), Contains(HasSubstr("result=_win")));

    Await("Continue");
    Press("DoubleRewards");
    RunSeconds(1);
    std::vector<std::string> amounts;
    for (const ItemReward* cell : Live<UIWinGameView>().Node().FindAllInChildren<ItemReward>())
        amounts.push_back(cell->amountText->Text());
    // Each cell shows twice its amount from kWon; the last two are the keys, one of each before
    // the ad.
    EXPECT_THAT(amounts, ElementsAre("300", "80", "2", "4", "6", "8", "10", "2", "2", "2"));
    EXPECT_THAT(Controls("DoubleRewards"), IsEmpty());
    EXPECT_EQ(Progress().ChapterIndex, 1);
    EXPECT_THAT(Progress().Inventory.designs, ElementsAre(2, 4, 6, 8, 10, 2));
    // The ad pays the same again: 250 + 150 coins, 2 * 40, and two more of each key than the 1 and
    // 0 at the start. The chapter still moves on only once.
    EXPECT_THAT(Wallet().values.byType, ElementsAre(400, 0, 80, 3, 2));

    Press("Continue");
    // The coin display has to reach the new total before the menu replaces the screen.
    EXPECT_TRUE(RunUntil([] { return testing::Value(Texts(), Contains("400")); }, 2));
    EXPECT_FALSE(isInMenu);
    EXPECT_TRUE(RunUntil([this] { return isInMenu; }, 2));
}

TEST_F(BattleViews, ALossPaysNoKeysAndGoesOnWithoutItsFlyToTargets) {
    RPGEndGameInfo lost = kWon;
    lost.isNextChapter = false;
    GameCommand::Add<RPGLoseGameElement>().ActiveData(lost).Build();
    Await("Continue");
    EXPECT_THAT(Texts(), Contains("Wave Completed: 4/5"));
    // Coins and the 40 are paid as for a win, but the keys stay at 1 and 0.
    EXPECT_THAT(Wallet().values.byType, ElementsAre(250, 0, 40, 1, 0));
    EXPECT_EQ(Progress().ChapterIndex, 0);
    EXPECT_FALSE(Shared<InfoData>().Value().needShowPopupRate);

    // With no target to fly to, Continue must still reach the menu rather than wait for the
    // rewards to land.
    RewardParticleTarget::GetTarget(ItemType::Coin)->SetEnabled(false);
    RewardParticleTarget::GetTarget(ItemType::Exp)->SetEnabled(false);
    Press("Continue");
    EXPECT_TRUE(RunUntil([this] { return isInMenu; }, 1));
}

TEST_F(BattleViews, TheReviveOfferGivesUpAfterThreeSecondsAndAnswersOnlyOnce) {
    std::vector<std::string> answers;
    const PopupReviveElement::ActiveData offer{[&] { answers.push_back("revive"); },
                                               [&] { answers.push_back("leave"); }};
    GameCommand::Add<PopupReviveElement>().ActiveData(offer).Build();
    RunSeconds(1.5);
    Shared<Input>().Post(input::Key::Back);
    // Half of the three seconds is gone, and the 1.5 left are shown rounded up. The Back key
    // before this must not count as an answer.
    EXPECT_THAT(Texts(), Contains("2"));
    RunSeconds(1.4);
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 0.3));
    // Called directly, as a late press on a popup that has already answered with leave; it must
    // add nothing.
    Live<UIReviveView>().OnClickRevive();
    Await("Pause");

    GameCommand::Add<PopupReviveElement>().ActiveData(offer).Build();
    Press("Revive");
    // Runs past the three seconds, so a countdown still going after the press would add a second
    // leave.
    RunSeconds(4);
    EXPECT_THAT(answers, ElementsAre("leave", "revive"));
}

}  // namespace
}  // namespace mm
