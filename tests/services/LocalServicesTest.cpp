/*
 * Tests the services that ProvideLocalServices installs: an analytics SDK that writes a journal
 * into the data folder, and an Android bridge that answers from this machine. Both are reached
 * through Shared, as the interfaces that other code would use.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "services/LocalServices.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/android/AndroidBridge.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

struct LocalServices : EngineTest {
    // The base constructor has already launched the engine when this runs.
    LocalServices() { ProvideLocalServices(); }
};

TEST_F(LocalServices, AnalyticsGoIntoTheJournalALineEach) {
    IAnalyticsSdk& sdk = Shared<IAnalyticsSdk>();
    // A quote, a line break and a byte that is not UTF-8: the first two must come out escaped, so
    // that an entry stays on one line, and the last as the replacement character.
    const std::vector<AnalyticsParameter> parameters{{"step", "a\"\n\xff"}, {"value", 0.012345678901}};
    sdk.LogEvent("level_track", parameters);
    sdk.SetUserProperty("unlock_level", "3");
    // Logged while collection is off, so the journal below must hold only the later "broken".
    Log::Exception(std::logic_error("before collection"));
    sdk.SetCrashReportCollectionEnabled(true);
    Log::Exception(std::logic_error("broken"));
    // EngineTest fails a test that leaves errors untaken, and these were caused on purpose.
    TakeErrors();

    EXPECT_EQ(ReadFile(DataPath("analytics.jsonl")),
              R"({"kind":"event","name":"level_track","params":{"step":"a\"\n�","value":0.012345678901}}
{"kind":"property","name":"unlock_level","value":"3"}
{"kind":"report","name":"std::logic_error","params":{"message":"broken"}}
)");
}

TEST_F(LocalServices, TheBridgeMeasuresThisMachinesStorageAndRefusesWhatItLacks) {
    IAndroidBridge& bridge = Shared<IAndroidBridge>();
    const AndroidRef volume = bridge.NewObject("android.os.StatFs", {dataFolder.Path()});
    // Compares the total capacity and not the free space, which could change between the two
    // readings.
    EXPECT_EQ(
        volume->Call<std::int64_t>("getBlockSizeLong") * volume->Call<std::int64_t>("getBlockCountLong"),
        static_cast<std::int64_t>(std::filesystem::space(dataFolder.Path()).capacity));

    // In turn: a wrong result type, an unknown method, a path that does not exist and an unknown
    // class.
    EXPECT_THROW(volume->Call<std::string>("getBlockSizeLong"), AndroidError);
    EXPECT_THROW(volume->Call("format"), AndroidError);
    EXPECT_THROW(bridge.NewObject("android.os.StatFs", {dataFolder.Path() + "/absent"}), AndroidError);
    EXPECT_THROW(bridge.FindClass("android.os.Absent"), AndroidError);
}

}  // namespace
}  // namespace mm
