/*
 * Tests how ad slots load on the local providers: the waits after failed loads, the order of units
 * in the waterfall, the pause while offline, and the choice of banner. The fixture listens to the
 * shared advertising event and measures the real time from a slot's failure to its next request.
 * WatchWaits has to come before Boot, or the first failure could be missed. ExpectWaits runs until
 * enough waits are in and then empties the list, so each call covers only what came after the one
 * before.
 */
#include "ads/AdsNetworkManager.h"
#include "ads/AdsTest.h"
#include "ads/mediation/MediationBannerHandle.h"
#include "model/startup/GameManager.h"
#include "services/ads/local/LocalDirectAdsSdk.h"
#include "services/ads/local/LocalMediationSdk.h"

namespace mm {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

struct Loading : AdsTest {
    // From now on, notes how long that slot waits between a failed load and its next request.
    void WatchWaits(std::string platform, std::string format) {
        // Copies the names, since the subscriptions below outlive this call and its arguments.
        const auto isWatched = [=](const auto& ad) {
            return ad.adPlatform == platform && ad.adFormat == format;
        };
        Shared<InAppAdvertisingEvent>().OnAdsFailToLoad.Subscribe(listener,
                                                                  [=, this](const AdErrorContent& ad) {
                                                                      if (isWatched(ad))
                                                                          failedAt = Time::RealNow();
                                                                  });
        Shared<InAppAdvertisingEvent>().OnLoadingAds.Subscribe(listener, [=, this](const AdContent& ad) {
            // The exchange clears the mark, so one failure gives one wait, and a request that
            // follows no failure gives none.
            if (isWatched(ad) && failedAt) waits.push_back(Time::RealNow() - *std::exchange(failedAt, {}));
        });
    }

    void ExpectWaits(const std::vector<double>& expected) {
        // The longest list here adds up to 190 seconds, which fits in the limit of 300.
        EXPECT_TRUE(RunUntil([&] { return waits.size() == expected.size(); }, 300));
        EXPECT_THAT(std::exchange(waits, {}), Pointwise(DoubleNear(0.02), expected));
    }

    static AdsNetworkManager::TableRow Row(size_t network) {
        // FillGUIContent writes to the row with the network's index, so network 2 needs a grid of
        // three rows.
        std::vector<AdsNetworkManager::TableRow> grid(network + 1);
        IAAController::Instance().networks[network]->FillGUIContent(grid, network);
        return grid.back();
    }

    Object listener;
    std::optional<double> failedAt;
    std::vector<double> waits;
};

TEST_F(Loading, EverySourceBacksOffToAMinuteAndStartsOverAfterASuccess) {
    // With a single unit there are no short steps from unit to unit, so the mediation shows the
    // same waits as the other two platforms.
    WriteDataFile("settings.json", R"({"ads": {"mediation": {"interstitialUnits": ["only"]}}})");
    for (const char* platform : {"mediation", "direct", "plugin"}) {
        SCOPED_TRACE(platform);
        Relaunch();
        Providers().fill = false;
        WatchWaits(platform, "Interstitial");
        Boot();
        ExpectWaits({2, 4, 8, 16, 32, 64, 64});

        // Gives the request that ended the seventh wait time to fail. Its own wait of 64 is then
        // measured before the next load succeeds.
        RunSeconds(1);
        Providers().fill = true;
        ExpectWaits({64});
        RunSeconds(3);
        Providers().fill = false;
        Providers().failToShow = true;
        // The failed show uses up the loaded ad, and the load that follows fails too. A wait of 2
        // instead of 64 proves that the success in between reset the count.
        for (const auto& network : IAAController::Instance().networks)
            network->ShowInterstitialAds(nullptr, "test");
        ExpectWaits({2});
    }
}

TEST_F(Loading, TheWaterfallTriesEachUnitAndBacksOffOnlyAfterTheLast) {
    // Notes a loaded interstitial unit as its name and a shown unit in brackets, then lets the
    // local provider do the work.
    struct Spy : LocalMediationSdk {
        void Load(MediationFormat format, const std::string& unit) override {
            if (format == MediationFormat::Interstitial) calls += unit;
            LocalMediationSdk::Load(format, unit);
        }
        void Show(MediationFormat format, const std::string& unit) override {
            calls += "(" + unit + ")";
            LocalMediationSdk::Show(format, unit);
        }
        std::string calls;
    };
    WriteDataFile("settings.json", R"({"ads": {"mediation": {"interstitialUnits": ["a", "b", "c"]}}})");
    Spy& sdk = Provide<IMediationSdk, Spy>();
    Providers().unfilledUnits = {"a", "b", "c"};
    WatchWaits("mediation", "Interstitial");
    Boot();
    // Half a second leads from a to b and from b to c. Only after c comes the growing wait, 2
    // after the first round and 4 after the second.
    ExpectWaits({0.5, 0.5, 2, 0.5, 0.5, 4});

    Providers().unfilledUnits = {"a"};
    RunSeconds(0.3);
    // Two rounds of three and one more load of a make seven tries. As a has failed again, the slot
    // waits for index 1, which is b.
    EXPECT_EQ(Row(0)[2], "WAIT_LOADING[1] [7]");
    RunSeconds(1);
    IAAController::ShowInterstitialAds(nullptr, "test");
    RunSeconds(0.5);
    Press("AdClose");
    RunSeconds(1);
    // Two failed rounds, then a fails and b fills. Once b has been shown and closed, loading
    // starts over at a.
    EXPECT_EQ(sdk.calls, "abcabcab(b)a");
}

TEST_F(Loading, OfflineASlotSendsNothingAndLooksAgainEveryFifteenSeconds) {
    // An online launch has to come first, because the networks do not start by themselves when the
    // very first launch is offline.
    BootAndLoad();
    Relaunch();
    os.networkReachable = false;
    BootAndLoad();
    RunSeconds(16);
    // Twenty seconds have passed since the boot, so the slots have looked twice, at the start and
    // at 15 seconds.
    EXPECT_THAT(Row(0),
                ElementsAre("mediation", "", "WAIT_LOADING[0] [2]", "WAIT_LOADING [2]", "LOAD_FAILED [0]"));
    os.networkReachable = true;
    // This is second 29. The connection is back, but the third look is due only at 30, so the
    // count is still 2.
    RunSeconds(9);
    EXPECT_THAT(Row(1),
                ElementsAre("direct", "WAIT_LOADING [2]", "WAIT_LOADING [2]", "WAIT_LOADING [2]", ""));
    RunSeconds(4);
    EXPECT_THAT(Row(0), ElementsAre("mediation", "", "READY[0] [3]", "READY [3]", "READY [1]"));
    EXPECT_THAT(Row(2), ElementsAre("plugin", "", "READY [3]", "", ""));
}

TEST_F(Loading, OnlyTheBannerOfTheRequestedPriorityIsShown) {
    IAAController& controller = Boot();
    // The last three entries belong to the banner: priority 0 goes to network 1, priority 1 to
    // network 0 and priority 2 to network 2.
    std::ranges::copy(std::array{1, 0, 2}, controller.activeNetwork.end() - 3);
    const auto strips = [] {
        return std::ranges::count(Shared<Ui>().VisibleTexts(), "Placeholder banner", &Ui::Sighting::text);
    };
    RunSeconds(4);
    // Four seconds are enough to load, but no banner appears until the game has started.
    EXPECT_EQ(strips(), 0);
    GameManager::SetStartGame(true);
    for (int priority : {0, 1, 2}) {
        IAAController::ShowBanner(priority);
        RunSeconds(1);
        EXPECT_EQ(strips(), 1) << priority;
    }
    EXPECT_EQ(Row(2).back(), "READY [1]");
}

TEST_F(Loading, TheDirectBannerIsCollapsibleExceptInVietnamese) {
    struct View : IDirectBannerView {
        explicit View(DirectAdRequest& last) : last(last) {}
        void Load(const DirectAdRequest& request) override { last = request; }
        void SetVisible(bool) override {}
        DirectAdRequest& last;
    };
    struct Spy : LocalDirectAdsSdk {
        std::unique_ptr<IDirectBannerView> CreateBannerView(const std::string&, vec2,
                                                            IDirectBannerView::Handlers) override {
            return std::make_unique<View>(last);
        }
        // Starts with extras that neither case expects. Otherwise the Vietnamese case, which
        // expects none, would pass even if no request were ever made.
        DirectAdRequest last{{{"never", "loaded"}}};
    };
    using Extras = decltype(DirectAdRequest::extras);
    for (auto [language, extras] : {std::pair("en", Extras{{"collapsible", "bottom"}}), {"vi", {}}}) {
        Relaunch();
        os.language = language;
        const Spy& sdk = Provide<IDirectAdsSdk, Spy>();
        *(Boot().activeNetwork.end() - 2) = 1;
        RunSeconds(4);
        EXPECT_EQ(sdk.last.extras, extras);
    }
}

TEST_F(Loading, TheBannerChooserShowsTheReadyBannerThatEarnsMost) {
    // A banner whose revenue and status the test sets by hand, and which only remembers whether it
    // was told to show.
    struct Banner : BaseMediationBanner {
        Banner(float revenue, AdsStatus status) : revenue(revenue), status(status) {}
        void ShowBanner(int) override { shown = true; }
        void HideBanner() override { shown = false; }
        float GetRev() const override { return revenue; }
        AdsStatus GetStatus() const override { return status; }
        float revenue;
        AdsStatus status;
        bool shown = false;
    };
    // Two ready banners tie at 2, while the one worth 9 is still loading.
    Banner first(2, AdsStatus::READY), equal(2, AdsStatus::READY), rich(9, AdsStatus::LOADING);
    const auto shown = [&] { return std::array{first.shown, equal.shown, rich.shown}; };
    auto& handle = MediationBannerHandle::Initialization({first, equal, rich});
    first.OnLoadEnded.Raise();
    // The end of a load shows nothing as long as ShowBanner has not been called.
    EXPECT_THAT(shown(), ElementsAre(false, false, false));

    handle.ShowBanner(0);
    rich.SetTimeOut();
    RunSeconds(30.2);
    // Of the two that tie, the one earlier in the list is shown.
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    rich.status = AdsStatus::READY;
    // The end of this load makes the handle choose again: 9 beats 2, so the first banner is hidden
    // in favour of this one.
    rich.OnLoadEnded.Raise();
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    handle.HideBanner();
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

}  // namespace
}  // namespace mm
