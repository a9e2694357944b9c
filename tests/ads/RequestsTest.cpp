/*
 * Tests what the game gets when it asks for ads: the callbacks and rewards, the order in which
 * sources are tried, consent, a lost connection, intervals, app-open ads on resume, and the
 * banner. A test sets up the shared provider settings or the `os` values, boots, usually with four
 * seconds for loading, and then presses the controls on the ad card by name. The fixture's closes
 * and rewards count the callbacks that ran. What has to hold for the first loads must be arranged
 * before the boot.
 */
#include "ads/AdsNetworkManager.h"
#include "ads/AdsTest.h"
#include "ads/BaseOverriderNetwork.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "flow/views/FlowBannerController.h"
#include "model/save/UserData.h"
#include "model/startup/GameManager.h"
#include "services/overlay/AdCard.h"

namespace mm {
namespace {

using testing::ElementsAre;

constexpr const char* kNotReady = "Ads Is Not Ready";

// Each source in turn serves the rewarded ad, because those before it do not fill.
struct Rewarded : AdsTest, testing::WithParamInterface<std::string> {
    Rewarded() {
        // The parameter is also the text looked for on the ad card, so a test notices when the
        // wrong source serves the ad.
        if (GetParam() == "direct") Providers().unfilledUnits = {"mediation-rewarded"};
    }
};
INSTANTIATE_TEST_SUITE_P(, Rewarded, testing::Values("mediated", "direct"));

TEST_P(Rewarded, PaysOnceWhenWatchedAndNotWhenClosedEarly) {
    BootAndLoad();
    // Each pair is the seconds watched and the total of rewards afterwards: 2.8 pays nothing, 3.1
    // pays the first, 0.3 leaves the total at 1, and 10 makes it 2.
    for (auto [watched, paid] : {std::pair(2.8, 0), {3.1, 1}, {0.3, 1}, {10, 2}}) {
        closes = 0;
        RequestReward();
        RunSeconds(watched);
        EXPECT_TRUE(Shows(GetParam()));
        EXPECT_TRUE(IAAController::IsAdsShowing());
        Press("AdClose");
        RunSeconds(2);
        EXPECT_EQ(rewards, paid) << watched;
        EXPECT_EQ(closes, 1);
    }
    // Four ads were shown, but only the two that paid are counted here, and rewarded ads do not
    // add to fullAdsCount.
    EXPECT_EQ(Shared<InfoData>().Value().fullRewardCount, 2);
    EXPECT_EQ(Shared<InfoData>().Value().fullAdsCount, 0);
}

TEST_P(Rewarded, AFailureToShowPaysNothingAndTheNextAdStillPlays) {
    BootAndLoad();
    Providers().failToShow = true;
    RequestReward();
    RunSeconds(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IAAController::IsAdsShowing());

    Providers().failToShow = false;
    IAAController::ShowRewardAds([] { throw std::runtime_error("close"); },
                                 [] { throw std::runtime_error("reward"); }, "shop");
    RunSeconds(4);
    Press("AdClose");
    // One error for each callback: a throw in one does not keep the other from running.
    EXPECT_EQ(TakeErrors().size(), 2u);
    RunSeconds(2);
    EXPECT_EQ(rewards, 0);
    RequestReward();
    RunFrames(2);
    EXPECT_TRUE(Shows(GetParam()));
}

TEST_P(Rewarded, AnAdLoadedBeforeTheConnectionWentDoesNotPlay) {
    BootAndLoad();
    os.networkReachable = false;
    RequestReward();
    RunSeconds(1);
    EXPECT_TRUE(Shows("No connection"));
    // The close callback runs even though no ad was shown, so a caller that waits for it can go
    // on.
    EXPECT_EQ(std::pair(closes, rewards), std::pair(1, 0));
}

using Requests = AdsTest;

TEST_F(Requests, WithNoAdToShowThePlayerIsToldAndNotPaid) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no consent", [] { Providers().consentRequired = true; }},
        {"unfilled", [] { Providers().fill = false; }},
        {"slow", [] { Providers().delay = 30; }},
        {"offline", [this] { os.networkReachable = false; }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        Relaunch();
        closes = 0;
        // Comes between the relaunch and the boot, so that the first loads already meet the case.
        arrange();
        BootAndLoad();
        RequestReward();
        RunSeconds(1);
        EXPECT_TRUE(Shows(kNotReady));
        RunSeconds(3);
        // By now the notice has gone by itself, and no ad has turned up late.
        EXPECT_FALSE(Shows(kNotReady) || AdCard::IsShowing());
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(Requests, TheSkipSwitchPaysAtOnceWithoutAnAd) {
    Prefs().SetInt("skip_ads", 1);
    BootAndLoad();
    RequestReward();
    // Both callbacks have run before the request returns, for no frame has passed since.
    EXPECT_EQ(std::pair(closes, rewards), std::pair(1, 1));
    RunSeconds(1);
    EXPECT_FALSE(AdCard::IsShowing() || Shows(kNotReady));
}

TEST_F(Requests, AnAdHoldsGameTimeAndTakesAllInput) {
    BootAndLoad();
    RequestReward();
    RunFrames(2);
    const double heldAt = Time::Now();
    Shared<Input>().Post(input::Press{{5, 5}});
    RunSeconds(1);
    // A second has been run, yet game time stands where it was, and the press posted under the ad
    // has not reached the game.
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_FALSE(Shared<Input>().IsHeld());

    Shared<Input>().Post(input::Key::Back);
    RunFrames();
    // Back closes the ad, but the game does not see the key. About one second was watched, so the
    // close is reported without a reward.
    EXPECT_FALSE(Shared<Input>().WasKeyPressed(input::Key::Back));
    RunSeconds(0.2);
    EXPECT_EQ(std::pair(closes, rewards), std::pair(1, 0));
    EXPECT_GT(Time::Now(), heldAt);
}

TEST_F(Requests, TheConsentFormStandsBeforeEveryAdAndIsRemembered) {
    // The data file outlasts the relaunch below, so consent is still required then, and a missing
    // form means that the answer was remembered.
    WriteDataFile("settings.json", R"({"localAds": {"consentRequired": true}})");
    BootAndLoad();
    Press("ConsentDecline");
    RunSeconds(4);
    RequestReward();
    // A second request must not put up a second form: one press on accept below leaves none.
    RequestReward();
    RunSeconds(1);
    EXPECT_FALSE(AdCard::IsShowing());
    Press("ConsentAccept");
    EXPECT_FALSE(FindControl("ConsentAccept"));
    RunSeconds(2);
    RequestReward();
    RunFrames(2);
    EXPECT_TRUE(AdCard::IsShowing());

    Relaunch();
    BootAndLoad();
    EXPECT_FALSE(FindControl("ConsentAccept"));
    Shared<DirectAdsConsent>().ResetConsentInformation();
    EXPECT_FALSE(Shared<DirectAdsConsent>().CanRequestAds());
}

TEST_F(Requests, AfterAFirstLaunchOfflineARequestStartsTheNetworks) {
    os.networkReachable = false;
    BootAndLoad();
    os.networkReachable = true;
    RunSeconds(60);
    // A minute online has not started the networks. This request finds no ad but starts them, and
    // two seconds later the next one plays.
    RequestReward();
    RunSeconds(2);
    EXPECT_FALSE(AdCard::IsShowing());
    RequestReward();
    RunFrames(2);
    EXPECT_TRUE(AdCard::IsShowing());
}

TEST_F(Requests, InterstitialsFallThroughAllThreeSourcesAndKeepTheirInterval) {
    BootAndLoad();
    // The ads already loaded stay, but no new ones come. Each source therefore has one
    // interstitial to give, and the requests use them up in turn.
    Providers().fill = false;
    const auto request = [&](bool ignoreInterval) {
        IAAController::ShowInterstitialAds([this] { ++closes; }, "test", ignoreInterval, false);
        RunSeconds(0.3);
        return AdCard::IsShowing();
    };
    EXPECT_TRUE(request(false) && Shows("mediated"));
    Press("AdClose");
    RunSeconds(19);
    // About 19.2 seconds after the close the interval still refuses an ad. The next request, at
    // about 20.2 seconds, gets one.
    EXPECT_FALSE(request(false));
    RunSeconds(0.7);
    EXPECT_TRUE(request(false) && Shows("direct"));
    Press("AdClose");
    EXPECT_TRUE(request(true) && Shows("in-house"));
    Press("AdBack");
    EXPECT_FALSE(request(true));
    // Five requests gave three ads. The one within the interval and the last, when the sources
    // were used up, did not run the close callback.
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(Shared<InfoData>().Value().fullAdsCount, 3);
    EXPECT_FALSE(IAAController::Instance().loadingAdsShield->IsActive());
}

TEST_F(Requests, TheShieldStandsForTheDelaysAroundAnInterstitial) {
    IAAController& controller = Boot();
    controller.delayHide = 1;
    RunSeconds(4);
    IAAController::ShowInterstitialAds([this] { ++closes; }, "test", false, true, 0.5f);
    // The ad is due after 0.5 seconds, so at 0.4 only the shield stands. After the close it stays
    // for the second set in delayHide, and the close callback waits for that as well.
    RunSeconds(0.4);
    EXPECT_TRUE(controller.loadingAdsShield->IsActive() && !AdCard::IsShowing());
    RunSeconds(0.4);
    Press("AdClose");
    EXPECT_TRUE(controller.loadingAdsShield->IsActive() && closes == 0);
    RunSeconds(1);
    EXPECT_TRUE(!controller.loadingAdsShield->IsActive() && closes == 1);
}

struct Resume : AdsTest {
    bool ResumeShowsAnAd() {
        engine->SetPaused(true);
        engine->SetPaused(false);
        // The ad comes some time after the resume: it must not be there at 0.25 seconds, and the
        // answer is taken at 0.6.
        RunSeconds(0.25);
        EXPECT_FALSE(AdCard::IsShowing());
        RunSeconds(0.35);
        return AdCard::IsShowing();
    }
};

TEST_F(Resume, ShowsAnAppOpenAdButNotAfterABannerClickOrWithinTheInterval) {
    GameManager::SetStartGame(true);
    BootAndLoad();
    Press("AdBanner");
    // The banner click spares only the next resume. The one after it shows an ad, and the third
    // falls within the interval.
    EXPECT_FALSE(ResumeShowsAnAd());
    EXPECT_TRUE(ResumeShowsAnAd() && Shows("direct"));
    Press("AdClose");
    EXPECT_FALSE(ResumeShowsAnAd());
    EXPECT_EQ(Shared<InfoData>().Value().fullAdsCount, 0);
}

TEST_F(Resume, AnAppOpenAdOfFourHoursIsReplaced) {
    constexpr double kHour = 3600;
    BootAndLoad();
    // One minute short of four hours the direct ad still plays. At four hours it is too old, so
    // the mediated one plays while it is replaced, and the next resume finds the new direct ad.
    for (auto [age, source] : {std::pair(4 * kHour - 60, "direct"), {4 * kHour, "mediated"}, {0, "direct"}}) {
        os.unixTimeAtLaunch += age;
        EXPECT_TRUE(ResumeShowsAnAd() && Shows(source)) << age;
        Press("AdClose");
        // Outlasts the interval between ads, which would otherwise refuse the next one, and leaves
        // time to load.
        RunSeconds(21);
    }
}

TEST_F(Resume, RemoveAdsLeavesOnlyRewardedAds) {
    Shared<InfoData>().Value().removeAds = true;
    GameManager::SetStartGame(true);
    BootAndLoad();
    EXPECT_FALSE(ResumeShowsAnAd() || FindControl("AdBanner"));
    RequestReward();
    RunFrames(2);
    EXPECT_TRUE(AdCard::IsShowing());
}

TEST_F(Requests, TheBannerWaitsForTheGameLiftsTheViewsAndFollowsTheLatestRequest) {
    const auto lift = [] { return Shared<FlowBannerController>().CurrentBannerHeight(); };
    BootAndLoad();
    EXPECT_FALSE(FindControl("AdBanner") || lift() > 0);
    GameManager::SetStartGame(true);
    RunFrames(3);
    // A dp is 1/160 inch, so 50 * 200 / 160 gives 62.5, taken as 62.
    EXPECT_EQ(lift(), 62);  // 50 dp at 200 dpi.
    EXPECT_TRUE(Shared<Ui>().HitTest({10, 61}) && !Shared<Ui>().HitTest({10, 64}));

    Object listener;
    std::vector<bool> changes;
    Shared<InAppAdvertisingEvent>().OnBannerChangeStatus.Subscribe(
        listener, [&](bool shown) { changes.push_back(shown); });
    // The banner is already up. Hiding and showing it within one frame raises a single change,
    // with the value of the later request, and the second hide raises the other.
    IAAController::HideBanner();
    IAAController::ShowBanner(0);
    RunFrames(3);
    IAAController::HideBanner();
    RunFrames(3);
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(FindControl("AdBanner") || lift() > 0);
}

TEST_F(Requests, AnOverriderReordersAndSwitchesOffNetworks) {
    struct DirectFirst : BaseOverriderNetwork {};
    IAAController& controller = Boot();
    const auto old = controller.networks;
    auto& overrider = NewObject().Add<DirectFirst>();
    // Switching off twice has to count once, and off followed by on has to leave the network in.
    overrider.AddNetwork(*old[0]).SetRewardPriority(5).SetBannerEnable(false).SetBannerEnable(false);
    overrider.AddNetwork(*old[1]).SetOpenAdsEnable(false).SetOpenAdsEnable(true).SetBannerPriority(-1);
    overrider.Overrider();
    // The entries stand in pairs, as two networks are left. In the third pair, for rewarded ads,
    // network 1 has moved ahead of network 0. In the last, for the banner, network 1 stands alone
    // and -100 fills the other place.
    EXPECT_THAT(controller.activeNetwork, ElementsAre(0, 1, 0, 1, 1, 0, 1, -100));

    GameManager::SetStartGame(true);
    RunSeconds(4);
    // The third network was not given to the overrider, so its object is gone and the reference is
    // empty.
    EXPECT_FALSE(old[2]);
    EXPECT_TRUE(FindControl("AdBanner"));
    RequestReward();
    RunFrames(2);
    EXPECT_TRUE(Shows("direct"));
}

TEST_F(Requests, ASecondControllerGivesWayToTheFirst) {
    IAAController& first = Boot();
    // Held as a Ref, which turns empty once the second controller has been destroyed.
    const Ref second = AddAdController(NewObject());
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&IAAController::Instance(), &first);
}

}  // namespace
}  // namespace mm
