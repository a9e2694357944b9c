/*
 * Checks the game's widgets against a loaded game: toasts, switches, notification dots, resource
 * counters and the particles that carry rewards to them. Model changes go in through shared
 * managers, channels and the wallet, and the tests read back what the widgets show. For rewards
 * the path is longer: a popup opens, closing it sends out particles, and their arrival lets the
 * counters catch up with the wallet. Several tests depend on exact moments, so the simulated
 * seconds between their steps are part of what is checked.
 */
#include "engine/input/Input.h"
#include "flow/RoutemarkRuntimeController.h"
#include "model/economy/EconomicEventChannel.h"
#include "support/ModelTest.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/Widgets.h"
#include "widgets/buttons/SwitchButtons.h"
#include "widgets/buttons/TapToAction.h"
#include "widgets/counters/ResourceCounter.h"
#include "widgets/dots/Dot.h"
#include "widgets/particles/AttractorParticle.h"
#include "widgets/rewards/PopupRewardView.h"
#include "widgets/rewards/RewardParticleTarget.h"
#include "widgets/theme/Theme.h"
#include "widgets/toast/ToastManager.h"

namespace mm {
namespace {

struct Widgets : ModelTest {
    Widgets() {
        LoadGame();
        AddAudioManager(NewObject());
    }

    // Registers the elements and widgets before the controller that runs the flow is created. The
    // popup test needs this because it opens its popup through a channel and not directly.
    static void StartFlow() {
        RegisterElements(Shared<AssetStore>());
        RegisterWidgets(Shared<AssetStore>());
        Instantiate(NewObject(), "Flow", [](SceneObject& root) {
            auto& controller = root.Add<RoutemarkRuntimeController>();
            controller.elementContainer = controller.uiElementContainer = root;
        });
    }
    template <class T>
    static T* Live() {
        // Null when there is none, so Live<T> can be passed to RunUntil as a condition.
        return Shared<World>().FindLive<T>();
    }

    SceneObject& page = theme::ScreenCanvas(NewObject());
};

TEST_F(Widgets, ToastsOverlapAreReusedAndKeepTheManagerActiveUntilTheLastHasGone) {
    SceneObject& manager = AddToastManager(NewObject()).Node();
    EXPECT_FALSE(manager.IsActive());
    ToastManager::Dynamic("Not Enough Gem", AudioType::NotEnough);
    RunSeconds(1);
    ToastManager::Dynamic("One\nTwo\nThree");
    // The second toast came while the first was still up, so a second object had to be made. These
    // pointers stay usable below because finished toasts are kept for reuse.
    const auto toasts = manager.FindAllInChildren<ToastDynamicText>();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_GT(toasts[1]->Rect().Size().y, toasts[0]->Rect().Size().y + 80);

    // Two seconds after the first toast and one after the second: the first has gone, the second
    // has not. Another 0.6 s ends the second, and the manager goes inactive with it.
    RunSeconds(1);
    EXPECT_FALSE(toasts[0]->IsLive());
    EXPECT_FLOAT_EQ(toasts[0]->Rect().AnchoredPosition().y, 250);
    EXPECT_TRUE(toasts[1]->IsLive());
    RunSeconds(0.6);
    EXPECT_FALSE(manager.IsActive());

    // Reuses the first finished toast, so there are still two objects and not three.
    ToastManager::Dynamic("Again");
    EXPECT_TRUE(toasts[0]->IsLive());
    EXPECT_EQ(manager.FindAllInChildren<ToastDynamicText>().size(), 2u);
}

TEST_F(Widgets, AnAudioSwitchStoresAndRaisesItsVolumeOncePerClickInterval) {
    auto& volume = Shared<AudioChannels>().musicVolume;
    std::vector<float> raised;
    volume.OnEventRaised.Subscribe(page, [&](float value) { raised.push_back(value); });
    auto button = AddAudioSwitch(page, "Music", volume);
    EXPECT_EQ(button->graphic->sprite, button->enableSprite);

    RunFrames();
    Tap(button.Node().Position());
    // This tap falls within the click interval of the one before and is ignored. Otherwise the
    // volume would be back at 1 and the list of raised values would be 0, 1, 1.
    Tap(button.Node().Position());
    EXPECT_EQ(Prefs().GetFloat("MusicVolume", 1), 0);
    EXPECT_EQ(button->graphic->sprite, button->disableSprite);
    RunSeconds(0.5);
    Tap(button.Node().Position());
    EXPECT_THAT(raised, testing::ElementsAre(0, 1));
}

TEST_F(Widgets, ADelayedContinueLayerWaitsForGameTimeUnlessToldOtherwise) {
    auto inGameTime = AddTapToContinue(page), inRealTime = AddTapToContinue(page);
    // With the scale at 0 game time stands still, so a second of running moves only the layer that
    // was told to use real time. The other gets its 0.45 s once the scale is back at 1.
    Time::SetScale(0);
    inGameTime->DelayShow(0.45f, false).Detach();
    inRealTime->DelayShow(0.45f, true).Detach();
    RunSeconds(1);
    EXPECT_FALSE(inGameTime->IsLive());
    EXPECT_TRUE(inRealTime->IsLive());
    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_TRUE(inGameTime->IsLive());
}

TEST_F(Widgets, ADotFollowsItsOwnKindAndCatchesUpWhenEnabled) {
    auto& dots = Shared<DotNotificationManager>();
    SceneObject& gear = AddDot(page, DotNotificationType::Gear);
    SceneObject& hero = AddDot(page, DotNotificationType::Hero);
    dots.Show(DotNotificationType::Gear);
    EXPECT_TRUE(gear.Child(0).IsActive());
    EXPECT_FALSE(hero.Child(0).IsActive());

    // Both changes happen while the dots are inactive. They must read the manager's state on being
    // enabled, or gear would stay lit and hero dark.
    page.SetActive(false);
    dots.Hide(DotNotificationType::Gear);
    dots.Show(DotNotificationType::Hero);
    page.SetActive(true);
    EXPECT_FALSE(gear.Child(0).IsActive());
    EXPECT_TRUE(hero.Child(0).IsActive());
}

TEST_F(Widgets, ACounterCountsUpWithItsKeyAndItsPillFollowsWithinLimits) {
    auto coins = AddResourceCounter(page, ResourcesType::Coin);
    const Label& text = *coins->amountText;
    // A change to another resource must leave the coin text and the width of its pill alone.
    Wallet().IncreaseResources(ResourcesType::Gem, 7, "test");
    EXPECT_EQ(text.Text(), "100");
    EXPECT_EQ(coins->Rect().Size().x, coins->minWidth);

    // The wallet gains the coins at once, but the text waits until the returned key is run. The
    // sum, 2'000'000'101, is still within a 32-bit int, and stoi below can read it.
    const UIUpdateKeys keys =
        Wallet().IncreaseResourcesWithUpdateKey(ResourcesType::Coin, 2'000'000'001, "test");
    EXPECT_EQ(text.Text(), "100");
    // Starts a count of 0.15 s. Four frames later the text is somewhere between the two amounts,
    // and after another 0.15 s it is exactly the new one.
    keys.at(0)(0.15f);
    RunFrames(4);
    EXPECT_THAT(std::stoi(text.Text()), testing::AllOf(testing::Gt(100), testing::Lt(2'000'000'101)));
    RunSeconds(0.15);
    EXPECT_EQ(text.Text(), "2000000101");
    // The number is too long for the widest pill, so the width stops at its limit and the font
    // shrinks instead.
    EXPECT_EQ(coins->Rect().Size().x, coins->maxWidth);
    EXPECT_LT(text.ShownFontSize(), text.fontSize);

    // Spending in the middle of a count leaves the true amount.
    keys.at(0)(0.15f);
    // 2'000'000'101 - 2'000'000'100 leaves 1. The running count must not write its old goal over
    // that.
    Wallet().DecreaseResources(ResourcesType::Coin, 2'000'000'100, "test");
    RunSeconds(0.2);
    EXPECT_EQ(text.Text(), "1");
}

TEST_F(Widgets, ClosingTheRewardPopupFliesEachItemToItsCounter) {
    StartFlow();
    auto coins = AddResourceCounter(page, ResourcesType::Coin).At(at::TopLeft, 40, -40);
    auto gems = AddResourceCounter(page, ResourcesType::Gem).At(at::TopRight, -40, -40);
    auto keys = AddResourceCounter(page, ResourcesType::RareKey);
    int arrivals = 0;
    RewardParticleTarget::GetTarget(ItemType::Coin)->onArrival.Subscribe(page, [&] { ++arrivals; });
    Shared<EconomicEventChannel>().OpenPopupReward(
        "test", RewardType::None,
        {{ItemType::Coin, 200, ""}, {ItemType::Gem, 30, ""}, {ItemType::Key, 2, "rare"}});
    ASSERT_TRUE(RunUntil(Live<PopupRewardView>, 1));
    RunFrames(3);
    // Sent a few frames after the popup came to life, while it is still appearing. It must be
    // ignored, so the popup is still there a second later.
    Shared<Input>().Post(input::Key::Back);
    RunSeconds(1);
    ASSERT_TRUE(Live<PopupRewardView>()) << "it was closed before it had appeared";
    EXPECT_EQ(coins->amountText->Text(), "100");

    Tap({100, 100});
    ASSERT_TRUE(RunUntil(Live<AttractorParticle>, 1));
    // The particles are in flight and the coins have not landed, so the old amount is still shown.
    EXPECT_EQ(coins->amountText->Text(), "100");
    ASSERT_TRUE(RunUntil([] { return !Live<AttractorParticle>(); }, 2));
    // The coins fly as ten particles whatever the amount: 200 coins make 10 arrivals, and the
    // counter goes from 100 to 300.
    EXPECT_EQ(arrivals, 10);
    EXPECT_EQ(coins->amountText->Text(), "300");
    EXPECT_EQ(gems->amountText->Text(), "30");
    EXPECT_EQ(keys->amountText->Text(), "3");
    EXPECT_FALSE(Live<PopupRewardView>());
}

TEST_F(Widgets, TheTargetEnabledLastReceivesAndEveryBurstEndsWhereverItStarts) {
    auto& first = AddRewardTarget(theme::Group(page), ItemType::Coin);
    auto& second = AddRewardTarget(theme::Group(page), ItemType::Coin);
    EXPECT_EQ(RewardParticleTarget::GetTarget(ItemType::Coin), &second);
    EXPECT_EQ(RewardParticleTarget::GetTarget(ItemType::Gem), nullptr);
    // Disabling the newest target hands the item back to the one enabled before it.
    second.SetEnabled(false);
    EXPECT_EQ(RewardParticleTarget::GetTarget(ItemType::Coin), &first);

    // From a start on top of the target to one far off screen, the burst has to end within the
    // time limit and run its key once. A burst that missed its target would never let the counter
    // update.
    for (const float distance : {0.f, 30.f, 120.f, 400.f, 2000.f}) {
        int keyRuns = 0;
        bool ended = false;
        first.ActiveParticle(theme::Group(page).At(0, distance), "icons/coin",
                             {{}, [&](std::optional<float>) { ++keyRuns; }}, [&] { ended = true; });
        ASSERT_TRUE(RunUntil([&] { return ended; }, 2.5)) << distance;
        EXPECT_EQ(keyRuns, 1);
    }
}

TEST_F(Widgets, HomingTurnsAtItsRateInRealTimeAndKeepsTheSpeed) {
    UIParticle& effect = AddUiEffect(theme::Group(page), "ui/fly");
    effect.Node().Add<ParticleHoming>().target = theme::Group(page).At(0, -100'000);
    Time::SetScale(0);
    RunFrames(2);
    Particle& particle = effect.System().Particles().front();
    // Flies up while the target is far below. The slight sideways part settles which way to turn,
    // as straight up would be exactly opposite.
    particle.velocity = {0.01f, 50, 0};
    RunFrames(27);
    // 90 degrees in 27 frames is 3.33 a frame. The remainder maps 270 to -90, so a turn to either
    // side passes.
    EXPECT_NEAR(std::abs(std::remainder(ParticleHoming::Angle(particle.velocity), 360)), 90, 0.5);
    EXPECT_NEAR(glm::length(particle.velocity), 50, 0.01);
    EXPECT_FLOAT_EQ(ParticleHoming::Angle({-1, 0}), 270);
}

// The burst has ten icons. Those that are not awaited fly on unsteered and uncounted, once the frame in which
// the last awaited one arrives is over.
TEST_F(Widgets, ABurstEndsAQuarterSecondAfterItsLastAwaitedArrivalOrNever) {
    for (const auto [awaited, ends] : {std::pair{10, true}, {4, true}, {11, false}}) {
        SCOPED_TRACE(awaited);
        // The reference turns false once the burst has been destroyed, which is how its end is
        // seen below.
        const Ref<SceneObject> burst = theme::Group(page);
        auto& homing = AddUiEffect(theme::Group(*burst), "ui/fly").Node().Add<ParticleHoming>();
        homing.target = theme::Group(page).At(0, 300);
        homing.rotateSpeedChangeOverLifeTime = {{0.8f, 40}, {0.92f, 7}, {1, 1.5f}};
        homing.killOnReachTarget = true;
        homing.presetParticlesCount = awaited;
        std::vector<double> arrivals;
        // Stays 0 if the end is never raised, as with 11 awaited from ten icons: all ten arrive,
        // but the count is not reached and the burst remains.
        double end = 0;
        homing.onReachTargetEvent.Subscribe(page, [&] { arrivals.push_back(Time::Now()); });
        homing.onEnd.Subscribe(page, [&] { end = Time::Now(); });

        RunSeconds(4);
        EXPECT_EQ(static_cast<bool>(burst), !ends);
        if (!ends) {
            EXPECT_EQ(arrivals.size(), 10u);
            EXPECT_EQ(end, 0);
            continue;
        }
        ASSERT_GE(arrivals.size(), static_cast<size_t>(awaited));
        // From the last awaited arrival on, every recorded time must be the same. With 4 awaited,
        // a fifth icon may arrive in the fourth's frame but not in a later one.
        EXPECT_THAT(std::span(arrivals).subspan(awaited - 1), testing::Each(arrivals[awaited - 1]));
        EXPECT_NEAR(end - arrivals.back(), 0.25, 1.0 / 60);
    }
}

}  // namespace
}  // namespace mm
