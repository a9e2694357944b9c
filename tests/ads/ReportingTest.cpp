/*
 * Tests what ads write to the analytics journal and add to the stored revenue total. Most tests
 * play a rewarded ad on the local providers, or call AdRevenue directly, and then read the journal
 * file back. Its lines are compared in the order in which they were written, so a change in the
 * order of events fails a test as surely as a changed parameter.
 */
#include <sstream>

#include "ads/AdsTest.h"
#include "ads/reporting/AdRevenue.h"
#include "ads/reporting/InAppAdvertisingUtility.h"
#include "engine/core/Files.h"
#include "engine/prefs/Preferences.h"
#include "model/save/UserData.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

using testing::ElementsAre;

struct Reporting : AdsTest {
    // The lines of the journal that have `part` in them, without their quotation marks.
    static std::vector<std::string> Journal(std::string_view part) {
        // A journal that does not exist yet counts as empty.
        std::istringstream file(ReadFile(DataPath("analytics.jsonl")).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            // The marks go before the search, so `part` has to be given without them too.
            std::erase(line, '"');
            if (line.find(part) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    void WatchRewardedAd() {
        Boot();
        TrackerManager::NotifyAnalyticsReadyEvent();
        RunSeconds(4);
        RequestReward();
        RunSeconds(4);
        Press("AdPoster");
        Press("AdClose");
    }
};

TEST_F(Reporting, AMediatedAdLeavesItsLifeAndItsRevenueInTheJournal) {
    WatchRewardedAd();
    const std::string track = "{kind:event,name:ad_track,params:{action_name:";
    const std::string ad =
        ",ad_format:Rewarded_Video,status_internet:_1,ad_unit_name:mediation-rewarded,ad_platform:mediation,";
    const std::string impression =
        ",params:{ad_platform:Applovin,ad_unit:mediation-rewarded,ad_format:Rewarded_Video,ad_network:"
        "Placeholder,"
        "currency:usd,value:0.01,placement:revive}}";
    // The _show line stands after _click: it is written only after the poster was pressed, not
    // when the ad appears.
    EXPECT_THAT(
        Journal("mediation-rewarded"),
        ElementsAre(
            track + "_load" + ad + "ad_source:Placeholder}}",
            "{kind:event,name:paid_ad_impression" + impression, "{kind:event,name:ad_impression" + impression,
            "{kind:revenue,name:applovin_max_sdk,params:{revenue:0.01,currency:USD,network:Placeholder,"
            "unit:mediation-rewarded,placement:}}",
            track + "_click" + ad + "placement:revive,ad_source:Placeholder}}",
            track + "_show" + ad + "placement:revive,ad_source:Placeholder}}"));
    // A request line names no ad unit, so the filter above passes it over and it is counted here
    // by itself.
    EXPECT_EQ(Journal("_request,ad_format:Rewarded_Video,status_internet:_1,ad_platform:mediation}}").size(),
              1u);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Total_Revenue"), 0.01f);
}

TEST_F(Reporting, ADirectAdReportsUnderItsSuffixAfterTheMediationHadNone) {
    Providers().unfilledUnits = {"mediation-rewarded"};
    Providers().revenue = 0.012345;
    WatchRewardedAd();
    const std::string track = "{kind:event,name:ad_track,params:{action_name:";
    const std::string ad = ",ad_format:Rewarded_Video,status_internet:_1,ad_platform:";
    // The filter finds both the bare placement in the mediation's failure and the `revive_admob`
    // of the direct ad, because one is the beginning of the other.
    EXPECT_THAT(
        Journal("placement:revive"),
        ElementsAre(
            track + "_show_fail" + ad + "mediation,placement:revive,network_error_info:ad_not_ready}}",
            "{kind:event,name:paid_ad_impression,params:{currency:usd,value:0.012345,ad_platform:admob,"
            "ad_format:Rewarded_Video,precision:Estimated,ad_unit_name:direct-rewarded,placement:revive_"
            "admob}}",
            track + "_click" + ad + "direct,placement:revive_admob}}",
            track + "_show" + ad + "direct,placement:revive_admob}}"));
    // This line has the ad format as its placement, which is why the filter on the placement did
    // not find it.
    EXPECT_THAT(Journal("kind:revenue"),
                ElementsAre("{kind:revenue,name:admob_sdk,params:{revenue:0.012345,currency:usd,"
                            "unit:direct-rewarded,placement:Rewarded_Video}}"));
    // The first failure is enough, as later loads may fail as well. If there is none, at() throws
    // and the test fails.
    EXPECT_EQ(Journal("_load_fail").at(0),
              track + "_load_fail,mediation_error_info:No fill" + ad +
                  "mediation,network_error_info:No network could serve the ad}}");
}

TEST_F(Reporting, TheDirectNetworksMediatedImpressionsCountOnlyWhenWonByBidding) {
    ProvideLocalServices();
    RemoteRecord& remote = Shared<RemoteData>().Value();
    remote.networkAdMob = {"Direct"};
    // "Direct" is on the networkAdMob list, so its ad_impression is written only if the id "bid"
    // or "other" is found in idAdMobBidding. That holds for the second call alone. The last call's
    // network is not on the list and needs no such id.
    AdRevenue::ImpressionSuccessEvent({"u", "Direct", "bid", "", 1}, "Banner", "no list");
    remote.idAdMobBidding = {{"bid"}};
    AdRevenue::ImpressionSuccessEvent({"u", "Direct", "bid", "", 1}, "Banner", "listed");
    AdRevenue::ImpressionSuccessEvent({"u", "Direct", "other", "", 1}, "Banner", "not listed");
    AdRevenue::ImpressionSuccessEvent({"u", "Another", "other", "", 1}, "Banner", "another");
    // The `name:` in front keeps out the paid_ad_impression lines, which would match without it.
    EXPECT_THAT(Journal("name:ad_impression"),
                ElementsAre(testing::EndsWith(":listed}}"), testing::EndsWith(":another}}")));
    // The bidding rule does not touch these: all four calls are written as paid impressions, and 4
    // times 1 goes into the total.
    EXPECT_EQ(Journal("paid_ad_impression").size(), 4u);
    EXPECT_EQ(Prefs().GetFloat("Total_Revenue"), 4);
}

TEST(AdErrors, AreCutToNinetyNineWholeCharacters) {
    using InAppAdvertisingUtility::GetErrorString;
    EXPECT_EQ(GetErrorString(std::string(99, 'x')), std::string(99, 'x'));
    EXPECT_EQ(GetErrorString(std::string(100, 'x')), std::string(99, 'x'));
    // In UTF-8 é takes two bytes. A cut after 99 bytes would split the first é, while 99
    // characters keep it whole and drop the second.
    EXPECT_EQ(GetErrorString(std::string(98, 'x') + "éé"), std::string(98, 'x') + "é");
}

}  // namespace
}  // namespace mm
