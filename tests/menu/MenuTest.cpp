#include "engine/ui/Canvas.h"
#include "menu/blessings/BlessingsButton.h"
#include "menu/blessings/PopupBlessingsView.h"
#include "menu/frame/MainMenuBackground.h"
#include "menu/header/UserInfoGUI.h"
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

    static int ExpAt(int level, float progress) {
        const auto start = static_cast<float>(RPGUserInfo::Level2Exp(level - 1));
        return RoundToInt(Lerp(start, static_cast<float>(RPGUserInfo::Level2Exp(level)), progress));
    }

    template <class Builder>
    static auto& Show(Builder build) {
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
    Shared<RPGUserInfo>().Load(ExpAt(2, 0.99f));
    EXPECT_FALSE(offer.Buy());

    Shared<RPGUserInfo>().Load(ExpAt(3, 0));
    Wallet().values[ResourcesType::Coin] = offer.Cost() - 1;
    EXPECT_FALSE(offer.Buy());
    EXPECT_THAT(Progress().UpgradeData, ElementsAre());

    Wallet().values[ResourcesType::Coin] = 2 * offer.Cost();
    EXPECT_TRUE(offer.Buy());
    EXPECT_FALSE(offer.Buy());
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
    Wallet().values[ResourcesType::Exp] = ExpAt(3, 0.8f);
    const UserInfoGUI& header = Show(AddUserInfo);
    const auto bar = [&] { return 1 - header.expSlider->AnchoredPosition().x / header.expSliderRange.x; };
    EXPECT_NEAR(bar(), 0.8f, 0.01f);

    Reward(ExpAt(4, 0.2f) - ExpAt(3, 0.8f));
    RunSeconds(header.durationSlider + 0.02f);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(header.levelText->Text(), "3");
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

    for (const std::vector<int>& values : {std::vector{0, -1}, {0, -1, 1}, {0, 1}, {1, 0, -1}}) {
        for (const int value : values) {
            background.SetBackground(colorsOf(value), value);
            RunFrames(2);
        }
        RunSeconds(1);
        const bool showsMap = values.back() < 0;
        EXPECT_EQ(background.map->IsActive(), showsMap);
        EXPECT_EQ(wall.IsActive(), !showsMap);
        if (!showsMap) EXPECT_EQ(background.uiGradient->colors, colorsOf(values.back()));
    }
}

}  // namespace
}  // namespace mm
