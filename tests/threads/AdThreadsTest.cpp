/*
 * Runs the ad code against threads that report while frames are being drawn. Actions cross from
 * those threads to the main one through the dispatcher, and the tests check their order, their
 * thread and what happens when the engine goes away first. Counters changed inside dispatched
 * actions are plain ints, because those actions are expected on the main thread.
 */
#include <atomic>
#include <thread>

#include "ads/AdsTest.h"
#include "model/startup/GameManager.h"
#include "services/overlay/AdCard.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

// As in the shipped game, the frame loop does not wait for the providers' threads.
struct AdThreads : AdsTest {
    AdThreads() : AdsTest({.repeatable = false}) {}

    bool Await(const std::function<bool()>& condition) {
        // The comma operator sleeps before it tests the condition, so the other threads get real
        // time between two frames.
        return RunUntil(
            [&] { return std::this_thread::sleep_for(std::chrono::microseconds(200)), condition(); }, 300);
    }
};

TEST_F(AdThreads, EveryActionOfEveryThreadRunsOnceInOrderOnTheMainThread) {
    constexpr int kThreads = 4, kActions = 2000;
    MainThreadDispatcher::Initialization();
    const auto mainThread = std::this_thread::get_id();
    // Holds the number due next from each thread. Order is checked per thread, as the threads may
    // interleave freely.
    std::array<int, kThreads> next{};
    int delayed = 0;

    // Declared after the counters, so the threads are joined before the counters they refer to are
    // gone.
    std::vector<std::jthread> threads;
    for (int& expected : next)
        threads.emplace_back([&] {
            for (int i = 0; i < kActions; ++i) {
                MainThreadDispatcher::RunOnMainThread([&, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(expected++, i);
                });
                MainThreadDispatcher::RunOnMainThread([&] { ++delayed; }, 0.05f);
            }
        });
    EXPECT_TRUE(Await([&] { return delayed == kThreads * kActions; }));
    EXPECT_THAT(next, testing::Each(kActions));
}

TEST_F(AdThreads, AReportThatOutlivesTheEngineNeverTouchesTheGame) {
    MainThreadDispatcher::Initialization();
    const auto mainThread = std::this_thread::get_id();
    int heard = 0;
    const auto relay = MainThreadDispatcher::Relay(Shared<DirectAdsConsent>(), [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++heard;
    });
    std::atomic<int> sent = 0;
    const std::jthread sdk([&](std::stop_token stop) {
        for (; !stop.stop_requested(); ++sent) {
            relay();
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    ASSERT_TRUE(Await([&] { return heard > 10; }));

    const int heardInAll = heard;
    // The sender is still running here. Waiting for ten more sends afterwards proves that relays
    // were called without an engine, and an unchanged count shows that they were dropped.
    engine.reset();
    for (const int enough = sent + 10; sent < enough;)
        std::this_thread::yield();
    EXPECT_EQ(heard, heardInAll);
}

TEST_F(AdThreads, EveryProviderServesItsAds) {
    GameManager::SetStartGame(true);
    Object listener;
    int loaded = 0;
    Shared<InAppAdvertisingEvent>().OnAdsLoaded.Subscribe(listener, [&] { ++loaded; });
    Boot();
    TrackerManager::NotifyAnalyticsReadyEvent();
    constexpr int kSlots = 7;
    ASSERT_TRUE(Await([&] { return loaded == kSlots; }));

    // With no new ad to be had, each request falls through to the next source.
    Providers().fill = false;
    // Ads 1 and 2 are rewarded and 3 to 5 are interstitials, hence five closes but two rewards.
    for (int ad = 1; ad <= 5; ++ad) {
        if (ad <= 2)
            RequestReward();
        else
            IAAController::ShowInterstitialAds([this] { ++closes; }, "test", true, false);
        RunSeconds(3.2);
        Press("AdClose");
        ASSERT_TRUE(Await([&] { return closes == ad; }));
    }
    EXPECT_TRUE(Await([&] { return rewards == 2; }));
}

TEST_F(AdThreads, QuittingInAnyFrameWithReportsInFlightIsClean) {
    // Visits 1 to 8, then 21, 34, 47, 60, and 73 to 79: single steps at both ends and strides of
    // 13 between.
    for (int frames = 1; frames < 80; frames += frames < 8 || frames > 60 ? 1 : 13) {
        Relaunch();
        Providers().delay = 0;
        GameManager::SetStartGame(true);
        Boot();
        RunFrames(frames);
        RequestReward();
        RunFrames(2);
    }
    engine.reset();
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace mm
