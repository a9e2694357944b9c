/*
 * Sends analytics events through the static tracker functions and compares the lines that a
 * recording SDK receives. Nothing gets through before the ready notice, so the check of event
 * texts first sends that notice and empties the recorder with Take.
 */
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

using testing::ElementsAre;

struct Tracker : EngineTest {
    RecordingAnalytics& sdk = RecordingAnalytics::Install();
};

TEST_F(Tracker, DropsEverythingUntilReadyAndThenSetsTheUserIdFirst) {
    Object early, late;
    TrackerManager::LogEvent(Feature_SESSION_START{});
    TrackerManager::SetUserProperties({USER_PROPERTIES_TYPE::device_ram, "1"});
    TrackerManager::OnAnalyticsReady().Subscribe(
        early, [] { TrackerManager::SetUserProperties({USER_PROPERTIES_TYPE::device_dpi, "2"}); });

    TrackerManager::NotifyAnalyticsReadyEvent();
    // A subscriber that comes after the notice is not called, neither at once nor by the repeated
    // notice.
    TrackerManager::OnAnalyticsReady().Subscribe(late, [] { FAIL(); });
    TrackerManager::NotifyAnalyticsReadyEvent();

    EXPECT_THAT(sdk.Take(), ElementsAre("user id: virtual-device", "device_dpi: 2"));
}

TEST_F(Tracker, SendsTheFieldsThatAreSetInTheirOrder) {
    using Level = Feature_LEVEL_TRACK;
    TrackerManager::NotifyAnalyticsReadyEvent();
    sdk.Take();

    TrackerManager::LogEvent(Feature_UI_TRACK{.placement = "home", .button_name = "play"});
    TrackerManager::LogEvent(
        Level{.step = "0", .is_view_ads = Level::IS_VIEW_ADS::_0, .result = Level::RESULT::_lose});
    TrackerManager::LogEvent(Feature_LOADING_SCREEN{});
    // The cast forces in a value, and the expected line shows no action_name for it, just as for
    // an unset field.
    TrackerManager::LogEvent(
        Feature_IAP_TRACK{.action_name = static_cast<Feature_IAP_TRACK::ACTION_NAME>(2)});

    EXPECT_THAT(sdk.Take(),
                ElementsAre("ui_track placement=home button_name=play",
                            "level_track step=0 is_view_ads=_0 result=_lose", "loading_screen", "iap_track"));
}

}  // namespace
}  // namespace mm
