/*
 * Runs the loading of remote values and analytics in simulated time and checks what each success
 * or failure leaves behind. A test writes files into the data folder, starts a loader, lets frames
 * pass, then reads the loader's progress, the shared remote values, the tracker's state and the
 * events that a recording analytics took. Files and recorders have to be in place before the
 * loader starts. Tests that go through several launches call Relaunch between them.
 */
#include "model/startup/GameManager.h"
#include "model/startup/RemoteServicesLoader.h"
#include "services/LocalServices.h"
#include "support/ModelTest.h"
#include "support/RecordingAnalytics.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::MatchesRegex, testing::Optional, testing::SizeIs;

struct RemoteServices : ModelTest {
    // The local services have to be provided before the loader asks for them. The result is a Ref,
    // which tests false once the loader is gone.
    Ref<RemoteServicesLoader> Start() {
        ProvideLocalServices();
        auto& loader = NewObject().Add<RemoteServicesLoader>();
        loader.StartLoading();
        return loader;
    }

    static const RemoteRecord& Values() { return Shared<RemoteData>().Value(); }
};

TEST_F(RemoteServices, FetchedValuesReplaceTheSavedOnesAndTheLoaderThenLeaves) {
    WriteDataFile("remote-config.json",
                  R"({"idAdMobBidding":"a||b|","networkAdMob":"","adsInterval":" 7.5"})");
    const auto loader = Start();
    ASSERT_TRUE(RunUntil([&] { return loader->GetProgress() == 1; }, 0.5));
    // The text is split at each bar and empty pieces are kept: "a||b|" gives "a", "", "b" and "".
    EXPECT_THAT(Values().idAdMobBidding, Optional(ElementsAre("a", "", "b", "")));
    // An empty text counts as no value, so the four default networks stay.
    EXPECT_THAT(Values().networkAdMob, SizeIs(4));
    EXPECT_EQ(Values().adsInterval, 7.5f);

    RunFrames(2);
    loader->AllowRelease();
    RunFrames(2);
    EXPECT_FALSE(loader);
}

TEST_F(RemoteServices, AnIntervalThatIsNoFiniteNumberIsIgnored) {
    // Some of these begin like a number or parse as one: "7,5" has a rest after the 7, and 1e99 is
    // beyond a float's range.
    for (const std::string text : {"soon", "7,5", "nan", "inf", "1e99", " "}) {
        Relaunch();
        WriteDataFile("remote-config.json", R"({"networkAdMob":"x","adsInterval":")" + text + "\"}");
        Start();
        RunSeconds(0.5);
        // The "x" proves that the document was taken, so the 20 below comes from refusing the
        // interval and not from a failed fetch.
        EXPECT_THAT(Values().networkAdMob, ElementsAre("x"));
        EXPECT_EQ(Values().adsInterval, 20) << text;
    }
}

TEST_F(RemoteServices, NoFailureHoldsTheLoadingScreenPastTheTimeOut) {
    struct Case {
        std::string settings, error;
        bool isTrackerReady, waitsForTimeOut;
    };
    WriteDataFile("remote-config.json", R"({"adsInterval":"1"})");
    // Dependency failures keep the tracker from getting ready and use up the whole time-out. A
    // fetch that ends, even badly, finishes the loading early; one that stalls has to be timed
    // out, though the tracker is ready by then.
    for (const auto& [settings, error, isTrackerReady, waitsForTimeOut] : std::vector<Case>{
             {R"({"analytics":{"dependencyCheck":"Fail"}})", "dependencies: UnavailableMissing", false, true},
             {R"({"analytics":{"dependencyCheck":"Throw"}})", "could not be asked", false, true},
             {R"({"analytics":{"dependencyCheck":"Stall"}})", "", false, true},
             {R"({"remoteConfig":{"fetch":"Fail"}})", "Fetch failed for unknown reason", true, false},
             {R"({"remoteConfig":{"fetch":"Throttle"}})", "Fetch throttled until 2026-01-01 13:00", true,
              false},
             {R"({"remoteConfig":{"fetch":"Cancel"}})", "", true, false},
             {R"({"remoteConfig":{"fetch":"Stall"}})", "", true, true}}) {
        SCOPED_TRACE(settings);
        Relaunch();
        WriteDataFile("settings.json", settings);
        const auto loader = Start();
        RunSeconds(loader->timeout / 2);
        // Halfway through the time-out, a waiting case shows the share of time gone, 0.5, while
        // the others are already done.
        EXPECT_NEAR(loader->GetProgress(), waitsForTimeOut ? 0.5 : 1, 0.02);
        RunSeconds(loader->timeout / 2 + 0.1);
        EXPECT_EQ(loader->GetProgress(), 1);

        EXPECT_EQ(TrackerManager::IsReady(), isTrackerReady);
        EXPECT_EQ(RemoteServicesLoader::IsInitialized(), isTrackerReady);
        // Still initializing is left for the stalled dependency check alone: the tracker is not
        // ready, yet no error was reported.
        EXPECT_EQ(RemoteServicesLoader::IsInitializing(), !isTrackerReady && error.empty());
        // The file offers 1, so 20 shows that a failed fetch changes nothing.
        EXPECT_EQ(Values().adsInterval, 20);
        if (!error.empty()) EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(RemoteServices, TheLoadingTimeIsMeasuredOnceAndOnlyBeforeTheGameHasStarted) {
    RecordingAnalytics* sdk = &RecordingAnalytics::Install();
    Start();
    ASSERT_TRUE(RunUntil(TrackerManager::IsReady));
    // These two seconds, counted from the moment the tracker is ready, are the duration in the
    // _end event. The second SetStartGame adds no event.
    RunSeconds(2);
    GameManager::SetStartGame(true);
    GameManager::SetStartGame(true);
    EXPECT_THAT(sdk->Take(), ElementsAre("user id: virtual-device", "loading_screen action_name=_start",
                                         "loading_screen action_name=_end duration=2.00"));

    Relaunch();
    sdk = &RecordingAnalytics::Install();
    Start();
    // Here the game starts before the tracker is ready, so neither _start nor _end goes out, even
    // after a later call.
    GameManager::SetStartGame(true);
    RunSeconds(1);
    GameManager::SetStartGame(true);
    EXPECT_THAT(sdk->Take(), ElementsAre("user id: virtual-device"));
}

TEST_F(RemoteServices, TheDevicesPropertiesGoOutOnceAndTheProgressAtEverySave) {
    RecordingAnalytics& sdk = RecordingAnalytics::Install();
    ProvideLocalServices();
    LoadGame(
        R"({"playerData":{"rpg":{"ChapterIndex":3}},"infoData":{"iapTotalValue":1.5,"fullAdsCount":4}})");
    // This save comes before analytics is ready, and its progress is missing from the events
    // below.
    Shared<GameStorage>().Save();
    TrackerManager::NotifyAnalyticsReadyEvent();
    EXPECT_THAT(sdk.Take(), ElementsAre("user id: virtual-device", MatchesRegex("device_ram: [1-9][0-9]+"),
                                        MatchesRegex("device_chip: .+"),
                                        MatchesRegex("device_capacity: [0-9]+"), "device_dpi: 200.00000"));

    // Changed before the save, because status_internet is reported along with the progress.
    os.networkReachable = false;
    Shared<GameStorage>().Save();
    EXPECT_THAT(sdk.Take(),
                ElementsAre("unlock_level: 3", "hard_currency_current: 0", "soft_currency_current: 100",
                            "status_internet: False", "monet_iap: 0", "monet_iap_value: 1.50",
                            "monet_inter_impression: 4", "monet_reward_impression: 0"));
}

}  // namespace
}  // namespace mm
