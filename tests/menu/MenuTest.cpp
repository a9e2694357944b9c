/*
 * Exercises the parts of the main menu one at a time: upgrades and their dot, the level header,
 * the blessing lights, the background and the camera over the island. Tests set the wallet, level
 * or progress directly, show the part, and then let frames or seconds run to catch it at a chosen
 * moment. Experience gains go through the wallet's update keys, which Reward calls at once, so the
 * header can animate them.
 */
#include "engine/ui/Canvas.h"
#include "menu/blessings/BlessingsButton.h"
#include "menu/blessings/PopupBlessingsView.h"
#include "menu/frame/MainMenuBackground.h"
#include "menu/header/UserInfoGUI.h"
#include "menu/home/HomeLayout.h"
#include "menu/home/MainMenuMap.h"
#include "menu/upgrade/UpgradeOffer.h"
#include "menu/upgrade/UpgradePage.h"
#include "model/dots/DotNotificationManager.h"
#include "model/hero/Hero.h"
#include "model/hero/RPGUserInfo.h"
#include "support/ModelTest.h"
#include "toolkit/time/Clock.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using testing::ElementsAre;

struct Menu : ModelTest {
    Menu() { LoadGame(); }

    // Gives the total experience at which a level is filled to the given share. Level 3 runs from
    // Level2Exp(2) to Level2Exp(3), so ExpAt(3, 0) is its very first point. Rounding to whole
    // points is one reason to compare bars with a tolerance.
    static int ExpAt(int level, float progress) {
        const auto start = static_cast<float>(RPGUserInfo::Level2Exp(level - 1));
        return RoundToInt(Lerp(start, static_cast<float>(RPGUserInfo::Level2Exp(level)), progress));
    }

    template <class Builder>
    static auto& Show(Builder build) {
        // The lambda names a reference as its return type, because a plain lambda would return the
        // built part by value. Builders hand over a pointer, which is dereferenced here.
        return Instantiate(NewObject(), "Screen",
                           [&](SceneObject& root) -> auto& { return *build(theme::ScreenCanvas(root)); });
    }

    static void Reward(int exp) {
        for (const UIUpdateKey& key :
             Wallet().IncreaseResourcesWithUpdateKey(ResourcesType::Exp, exp, "test"))
            key({});
    }
};

TEST_F(Menu, AnUpgradeIsBoughtOnceAtItsLevelAndForItsPrice) {
    const UpgradeOffer offer{2, StatsType::Attack};
    const float attack = Shared<Hero>().GetHeroStats(StatsType::Attack);
    Wallet().values[ResourcesType::Coin] = offer.Cost();
    // The coins suffice, so only the level refuses: this offer needs level 3, and 99 % of level 2
    // is not enough.
    Shared<RPGUserInfo>().Load(ExpAt(2, 0.99f));
    EXPECT_FALSE(offer.Buy());

    Shared<RPGUserInfo>().Load(ExpAt(3, 0));
    // Now the level is reached and a single missing coin is the only obstacle.
    Wallet().values[ResourcesType::Coin] = offer.Cost() - 1;
    EXPECT_FALSE(offer.Buy());
    EXPECT_THAT(Progress().UpgradeData, ElementsAre());

    // There is money for two, so the second refusal can only come from the offer being bought
    // already.
    Wallet().values[ResourcesType::Coin] = 2 * offer.Cost();
    EXPECT_TRUE(offer.Buy());
    EXPECT_FALSE(offer.Buy());
    // The list has one entry for each row and a bit for each stat in it. Buying in row 2 fills
    // rows 0 and 1 with zeros and sets the bit worth 2 for Attack.
    EXPECT_THAT(Progress().UpgradeData, ElementsAre(0, 0, 2));
    EXPECT_EQ(Wallet().GetValue(ResourcesType::Coin), offer.Cost());
    EXPECT_EQ(Shared<Hero>().GetHeroStats(StatsType::Attack), attack + offer.Value());
}

TEST_F(Menu, TheUpgradeDotShowsWhileAReachedRowHasSomethingAffordable) {
    BasePage& page = Show([](SceneObject& parent) { return &BuildUpgradePage(theme::Group(parent)); });
    const int price = UpgradeOffer{0, StatsType::Defense}.Cost();
    struct Case {
        int level, coins;
        std::uint8_t bought;
        bool hasDot;
    };
    // 3 leaves only the Defense bit of row 0 open, so exactly its price lights the dot and one
    // coin less does not. 7 closes that row, and level 2 opens another that lights it again. At
    // level 99 with no coins nothing is affordable.
    for (const auto [level, coins, bought, hasDot] :
         {Case{1, price, 3, true}, Case{1, price - 1, 3, false}, Case{1, 99999, 7, false},
          Case{2, 99999, 7, true}, Case{99, 0, 0, false}}) {
        Shared<RPGUserInfo>().Load(ExpAt(level, 0.5f));
        Wallet().values[ResourcesType::Coin] = coins;
        Progress().UpgradeData = {bought};
        page.Preset();
        EXPECT_EQ(Shared<DotNotificationManager>().GetData(DotNotificationType::Upgrades).has_value(), hasDot)
            << level << " " << coins;
    }
}

TEST_F(Menu, TheLevelChangesHalfWayThroughItsPopAndCountsOnceTheBarHasSettled) {
    // Set before the header is built, so it opens at 80 % of level 3 with no gain to animate.
    Wallet().values[ResourcesType::Exp] = ExpAt(3, 0.8f);
    const UserInfoGUI& header = Show(AddUserInfo);
    // The fill is slid, not scaled: an offset of expSliderRange.x means empty and 0 means full.
    const auto bar = [&] { return 1 - header.expSlider->AnchoredPosition().x / header.expSliderRange.x; };
    EXPECT_NEAR(bar(), 0.8f, 0.01f);

    Reward(ExpAt(4, 0.2f) - ExpAt(3, 0.8f));
    // Just past the slide to the full end, where the text still has the old level.
    RunSeconds(header.durationSlider + 0.02f);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(header.levelText->Text(), "3");
    // At 0.7 of the pop the text has changed and the bar has started again from 0, but RPGUserInfo
    // keeps reporting 3 until the bar settles. Code that asks it for the level during the
    // animation gets the old one.
    RunSeconds(header.durationLevelText * 0.7f);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(header.levelText->Text(), "4");
    EXPECT_EQ(Shared<RPGUserInfo>().GetLevel(), 3);
    RunSeconds(1);
    EXPECT_NEAR(bar(), 0.2f, 0.01f);
    EXPECT_EQ(Shared<RPGUserInfo>().GetLevel(), 4);
}

TEST_F(Menu, ASmallGainDuringALevelUpIsNotUndoneByIt) {
    const UserInfoGUI& header = Show(AddUserInfo);
    Reward(ExpAt(2, 0.2f));
    RunFrames(3);
    // This arrives three frames into the level-up. If the animation ended by writing back the
    // progress it began with, the result would be 0.2 and not 0.6.
    Reward(ExpAt(2, 0.6f) - ExpAt(2, 0.2f));
    RunSeconds(2);
    EXPECT_EQ(header.levelText->Text(), "2");
    EXPECT_NEAR(Shared<RPGUserInfo>().GetLevelProgress(), 0.6f, 0.01f);
}

TEST_F(Menu, ABlessingGoesDarkOnTimeEvenIfTheGameStoodStill) {
    const auto in = [](double seconds) {
        return DateTimeUtilities::ToLong(Clock::UtcNow().AddSeconds(seconds));
    };
    Progress().Blessing.time = {in(90), in(-1), in(60)};
    const BlessingsButton& button = Show(AddBlessingsButton);
    const auto lit = [&] {
        std::vector<bool> states;
        for (const auto& effect : button.effectPower)
            states.push_back(effect->IsActive());
        return states;
    };
    EXPECT_THAT(lit(), ElementsAre(true, false, true));

    // The clock runs on through the pause, so 58 seconds leave the third blessing about 2. The
    // next 3 seconds end it, and 30 more pass the 90 of the first. Counting only unpaused time
    // would keep both lit too long.
    engine->SetPaused(true);
    engine->Step(58);
    engine->SetPaused(false);
    RunFrames();
    EXPECT_THAT(lit(), ElementsAre(true, false, true));
    RunSeconds(3);
    EXPECT_THAT(lit(), ElementsAre(true, false, false));
    RunSeconds(30);
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
}

TEST_F(Menu, TheLastBackgroundAskedForWinsHoweverFastTheyFollow) {
    // Created inactive, so that the references below are set before the component first runs.
    SceneObject& wall = NewObject("Wall", false);
    SceneObject& layer = wall.AddChild("Next");
    auto& background = wall.Add<MainMenuBackground>();
    background.canvasGroup = wall.Add<CanvasGroup>();
    background.uiGradient = wall.Add<UIGradient>();
    background.canvasGroup2 = layer.Add<CanvasGroup>();
    background.uiGradient2 = layer.Add<UIGradient>();
    background.growBottom = wall.AddChild("Glow");
    background.map = NewObject("Map");
    const auto colorsOf = [](int value) { return GradientColors{Color(static_cast<float>(value))}; };

    // A negative value asks for the map and any other for the wall, in a colour made from the
    // value itself, which tells the requests apart. Two frames between requests are too few for a
    // change to finish, so each list interrupts its own earlier steps.
    for (const std::vector<int>& values : {std::vector{0, -1}, {0, -1, 1}, {0, 1}, {1, 0, -1}}) {
        for (const int value : values) {
            background.SetBackground(colorsOf(value), value);
            RunFrames(2);
        }
        RunSeconds(1);
        const bool showsMap = values.back() < 0;
        EXPECT_EQ(background.map->IsActive(), showsMap);
        EXPECT_EQ(wall.IsActive(), !showsMap);
        // Once all is settled, the colours must be on the wall's own gradient and not only on the
        // layer used for the change.
        if (!showsMap) EXPECT_EQ(background.uiGradient->colors, colorsOf(values.back()));
    }
}

TEST_F(Menu, TheIslandIsFittedBetweenTheHomePagesButtonsOnEveryScreen) {
    // The frames leave room for a notch, the title and, below, the Play button, the tab bar and a banner.
    struct Shape {
        ivec2 size;
        Box frame;
    };
    for (const auto& [size, frame] :
         {Shape{{540, 1170}, {{0, 390}, {540, 1000}}}, Shape{{540, 960}, {{0, 330}, {540, 700}}},
          Shape{{768, 1024}, {{0, 350}, {768, 760}}}}) {
        screen.size = size;
        screen.notch = 60;
        SceneObject& root = NewObject("Map", false);
        BuildChapterMap(root);
        auto& map = root.Get<MainMenuMap>();
        SceneObject& canvas = NewObject("Canvas").Add<Canvas>().Node();
        SceneObject& box = canvas.AddChild("Frame", false);
        box.Rect().SetAnchor(at::BottomLeft).SetOffsets(frame.min, frame.max);
        map.frame = box.Rect();
        // The map wakes only now, with the screen size, the notch and its frame in place.
        root.SetActive(true);
        RunFrames(2);

        // Hidden, the frame leaves the island in the middle of the screen.
        const Camera& camera = *map.mapCamera;
        const SceneObject& eye = camera.Node();
        // The point the camera looks at, focusDistance ahead of it. It lands in the middle of the
        // screen as long as nothing shifts the view.
        const vec3 focus = eye.Position() + eye.Forward() * map.focusDistance;
        EXPECT_NEAR(camera.WorldToScreenPoint(focus).y, static_cast<float>(size.y) / 2, 1);

        box.SetActive(true);
        RunFrames(2);
        // The edges of leastView around the focus are projected to pixels, and their middle must
        // be that of the frame. On 540 x 1170 this is (390 + 1000) / 2 = 695, where the screen's
        // own middle is 585.
        const vec2 half = map.leastView / 2.0f;
        const vec2 top = vec2(camera.WorldToScreenPoint(focus + eye.Up() * half.y));
        const vec2 bottom = vec2(camera.WorldToScreenPoint(focus - eye.Up() * half.y));
        const vec2 side = vec2(camera.WorldToScreenPoint(focus + eye.Right() * half.x));
        EXPECT_NEAR((top.y + bottom.y) / 2, frame.Center().y, 2) << size.x << "x" << size.y;
        EXPECT_LE(top.y, frame.max.y + 1);
        EXPECT_GE(bottom.y, frame.min.y - 1);
        EXPECT_LE(side.x, static_cast<float>(size.x) + 1);
        // Both trees go before the next shape builds its own, and the frame lets their removal
        // take effect.
        root.Destroy();
        canvas.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace mm
