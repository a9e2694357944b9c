/*
 * Launches the game through its own Launch call and checks which scene arrives first, how far the
 * loading bar has got by then, what survives a relaunch and when a session counts.
 * RunLoadingScreen launches, listens for both scenes and runs until one arrives; Arrive leaves the
 * scene and the bar in the fixture for the test to compare. Saves, files and the clock have to be
 * in place before that call, and Relaunch goes between two launches.
 */
#include "app/Catalogue.h"
#include "app/Launch.h"
#include "app/loading/GameLoadingHandle.h"
#include "flow/elements/RoutemarkManager.h"
#include "flow/events/FlowObservable.h"
#include "flow/loading/LoadingOverlays.h"
#include "model/Elements.h"
#include "model/dots/DotNotificationManager.h"
#include "model/startup/FirstOpen.h"
#include "model/startup/RemoteServicesLoader.h"
#include "model/startup/SessionCounter.h"
#include "support/ModelTest.h"

namespace mm {
namespace {

using testing::ElementsAre, testing::HasSubstr;

// Launches the real game, but for its first two scenes: those are empty, and only their arrival is noted.
struct StartUp : ModelTest, Object {
    static void LaunchGame() {
        Launch(FirstScene::Boot);
        Shared<AssetStore>().catalogue = [](AssetStore& store) {
            RegisterCatalogue(store);
            store.RegisterTemplate("Empty", [](SceneObject&) {});
            const auto& elements = store.Get<RoutemarkManager>(RoutemarkManager::kAddress).elementCollection;
            // The flow still activates both scenes and sends their payloads, but what it puts up
            // is the empty template.
            for (const ElementType scene : {TypeOf<GamePlayElement>(), TypeOf<MainMenuElement>()})
                elements.GetElement(scene)->reference.key = "Empty";
        };
    }

    void RunLoadingScreen() {
        // A scene left from an earlier launch in the same test would end the wait below at once.
        firstScene.clear();
        LaunchGame();
        // Subscribed before RunUntil runs frames, so that the arrival is not missed.
        FlowObservable::Event<GamePlayElement>().OnActiveWithData.Subscribe(
            *this, [this](const std::any& payload) {
                const auto& [chapterIndex, loading] = Convert<GamePlayElement>(payload);
                Arrive("chapter " + std::to_string(chapterIndex), *loading);
            });
        FlowObservable::Event<MainMenuElement>().OnActiveWithData.Subscribe(
            *this, [this](const std::any& payload) { Arrive("menu", *Convert<MainMenuElement>(payload)); });
        // A failed ASSERT leaves this function but not the calling test, which then goes on with
        // firstScene empty.
        ASSERT_TRUE(RunUntil([this] { return !firstScene.empty(); }, 5));
    }

    void Arrive(std::string scene, const ProgressLoading& overlay) {
        firstScene = std::move(scene);
        bar = overlay.targetProgress;
    }

    std::string firstScene;
    float bar = 0;
};

TEST_F(StartUp, TheFirstLaunchLeadsIntoBattleAndALaterOneToTheMenuWithTheSameProgress) {
    RunLoadingScreen();
    EXPECT_EQ(firstScene, "chapter 0");
    EXPECT_FLOAT_EQ(bar, 0.45f);
    EXPECT_THAT(Time::RealNow(), testing::AllOf(testing::Ge(1.5), testing::Le(2)));
    // Neither the loading handle nor the services loader may stay in the world once the scene is
    // there.
    RunFrames(10);
    EXPECT_FALSE(Shared<World>().FindLive<GameLoadingHandle>());
    EXPECT_FALSE(Shared<World>().FindLive<RemoteServicesLoader>());

    FirstOpen::Clear();
    Progress().NextChapter();
    Wallet().IncreaseResources(ResourcesType::Gem, 5, "test");
    Shared<DotNotificationManager>().Show(DotNotificationType::Hero);
    // The test itself asks for no save before this, so the checks below show that the changes
    // reach the next launch without one.
    Relaunch();
    RunLoadingScreen();
    EXPECT_EQ(firstScene, "menu");
    EXPECT_FLOAT_EQ(bar, 0.9f);
    EXPECT_EQ(Progress().ChapterIndex, 1);
    EXPECT_EQ(Wallet().GetValue(ResourcesType::Gem), 5);
    EXPECT_TRUE(Shared<DotNotificationManager>().GetData(DotNotificationType::Hero));
}

TEST_F(StartUp, NeitherADamagedSaveNorStalledServicesHoldTheLoadingScreen) {
    Prefs().SetString(GameStorage::k_Path, R"({"playerData":{"rpg":{"CurrentHeroIndex":5}}})");
    WriteDataFile("settings.json", R"({"analytics":{"dependencyCheck":"Stall"}})");
    os.networkReachable = false;
    RunLoadingScreen();
    // Exactly one error may be logged, the one about the repair: neither the stalled check nor the
    // missing network may add another.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("repaired")));
}

TEST_F(StartUp, QuittingDuringTheBootLeavesTheSaveAlone) {
    const std::string document = R"({"playerData":{"rpg":{"ChapterIndex":4}}})";
    Prefs().SetString(GameStorage::k_Path, document);
    // Quits after 0, 1 and so on up to 19 frames. The save is written once, before the loop, so
    // each round starts from what the last one left.
    for (int frames = 0; frames < 20; ++frames) {
        LaunchGame();
        RunFrames(frames);
        Relaunch();
        ASSERT_THAT(StoredSave(), HasSubstr(R"("ChapterIndex":4)")) << frames;
    }
}

TEST_F(StartUp, ASessionCountsAfterHalfAnHourAwayAndTenSecondsOfPlay) {
    struct Visit {
        int minutesAway, secondsPlayed, sessions;
    };
    // The visits build on each other, so their order matters: 29 minutes away is too short, 30
    // minutes with 5 seconds of play still leaves the count at 1, and 30 with 10 makes it 2.
    for (auto [minutesAway, secondsPlayed, sessions] :
         std::vector<Visit>{{0, 10, 1}, {29, 10, 1}, {30, 5, 1}, {30, 10, 2}}) {
        Relaunch();
        os.unixTimeAtLaunch += minutesAway * 60;
        RunLoadingScreen();
        RunSeconds(secondsPlayed);
        EXPECT_EQ(Shared<InfoData>().Value().session, sessions);
    }
    EXPECT_FALSE(Shared<World>().FindLive<SessionCounter>());
}

}  // namespace
}  // namespace mm
