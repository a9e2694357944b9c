/*
 * Runs the server clock against a local HTTPS server through the curl client. A start reports
 * progress 0, and 1 once the first attempt is over, whether it brought an answer or not; until an
 * answer arrives, time comes from the device. RunSeconds moves the engine's time, while waiting
 * for the network steps frames of zero length, so the two can be checked apart.
 */
#include <fmt/core.h>

#include <chrono>

#include "services/http/CurlHttpClient.h"
#include "support/EngineTest.h"
#include "toolkit/time/ServerClock.h"
#include "toolkit/time/TlsServer.h"

namespace mm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs, testing::StartsWith;

// Stamps are decimal digits from year down to second, so adding a number of seconds works only
// while the seconds field stays below 60.
constexpr Timestamp kDeviceNoon = 20260101120000;
const TlsServer::Answer kGoodAnswer{200, R"({"week":10,"datetime":"2030-03-05T12:34:56.000000+00:00"})"};

struct ClockTest : EngineTest {
    ClockTest() {
        // The server member already has its port here, so the settings can name it.
        WriteDataFile("settings.json",
                      fmt::format(R"({{"clock":{{"host":"{0}","netTimeHost":"{0}"}}}})", server.Host()));
        server.SetAnswer(kGoodAnswer);
    }
    // A request that is still open must be gone before its server.
    ~ClockTest() override { engine.reset(); }

    ServerClock& Start(bool trustServer = true, int timeOut = 30) {
        // Without trustServer the client is not given the server's self-made certificate and
        // refuses the connection.
        Provide<IHttpClient, CurlHttpClient>(trustServer ? certificate : "");
        progress.clear();
        return Clock::Initialization([this](float value) { progress.push_back(value); }, timeOut);
    }

    // Runs frames that take no game time while the network does its work.
    bool AwaitNetwork(const std::function<bool()>& condition) {
        // The limit is in real time and exceeds the default timeout of 30 s, so a request that
        // times out can still be seen to end.
        for (const auto end = std::chrono::steady_clock::now() + 40s; !condition();
             std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->Step(0);
        }
        return true;
    }
    bool AwaitFirstAttempt() {
        return AwaitNetwork([this] { return progress.size() == 2; });
    }

    // Declared before the server, since members are built in this order and the server writes its
    // file to this path.
    std::string certificate = dataFolder.Path() + "/server.pem";
    TlsServer server{certificate};
    std::vector<float> progress;
};

TEST_F(ClockTest, TakesTheServicesTimeAndAdvancesItInRealTime) {
    EXPECT_EQ(Clock::UtcStamp(), kDeviceNoon);
    ServerClock& clock = Start();
    int answers = 0;
    clock.CallbackOnGetDataServer.Subscribe(clock, [&] { ++answers; });
    EXPECT_EQ(Clock::UtcStamp(), kDeviceNoon);
    ASSERT_TRUE(AwaitFirstAttempt());

    // Moves the device's clock far ahead; the expected 12:35:36 is the answer's 12:34:56 plus 40
    // whole real seconds, untouched by this or by the time scale.
    os.unixTimeAtLaunch += 1e6;
    Time::SetScale(2);
    RunSeconds(40.5);
    EXPECT_EQ(Clock::UtcStamp(), 20300305123536);
    EXPECT_EQ(Clock::NextUtcMidnight(), 20300306000000);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(progress, ElementsAre(0, 1));
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET /api/timezone/Etc/UTC HTTP/1.1")));
}

TEST_F(ClockTest, RunsOnDeviceTimeAfterABadAnswerUntilARetrySucceeds) {
    // A valid answer padded with spaces, so that its length alone can be the ground for rejecting
    // it.
    const std::string oversized = kGoodAnswer.body + std::string(IHttpClient::kMaxAnswerBytes, ' ');
    for (const TlsServer::Answer& bad : std::vector<TlsServer::Answer>{{503, kGoodAnswer.body},
                                                                       {200, "<html>"},
                                                                       {200, "[]"},
                                                                       {200, R"({"utc":1})"},
                                                                       {200, R"({"datetime":"soon"})"},
                                                                       {200, oversized}}) {
        SCOPED_TRACE(bad.body.substr(0, 30));
        Relaunch();
        server.SetAnswer(bad);
        const ServerClock& clock = Start();
        ASSERT_TRUE(AwaitFirstAttempt());
        EXPECT_FALSE(clock.IsServerTime());
        EXPECT_NEAR(Clock::UtcNow() - DateTime::FromUnixTime(os.UnixTime()), 0, 0.01);

        server.SetAnswer(kGoodAnswer);
        RunSeconds(15.1);
        EXPECT_TRUE(AwaitNetwork([&] { return clock.IsServerTime(); }));
        // The later success is not reported as progress again.
        EXPECT_THAT(progress, ElementsAre(0, 1));
    }
}

TEST_F(ClockTest, GivesUpOnAServerThatHangsWhileTheFramesGoOn) {
    server.SetAnswer(std::nullopt);
    const ServerClock& clock = Start(true, 1);
    RunFrames(3);
    EXPECT_THAT(progress, ElementsAre(0));
    ASSERT_TRUE(AwaitFirstAttempt());
    EXPECT_FALSE(clock.IsServerTime());
    EXPECT_EQ(Clock::UtcStamp(), kDeviceNoon);
}

TEST_F(ClockTest, QuittingDoesNotWaitForAnOpenRequest) {
    server.SetAnswer(std::nullopt);
    // With an hour's timeout, a quit that waited for the request would hang here.
    Start(true, 3600);
    ASSERT_TRUE(AwaitNetwork([&] { return !server.Requests().empty(); }));
    Relaunch();
    EXPECT_THAT(progress, ElementsAre(0));
}

TEST_F(ClockTest, SaysNothingToAServerThatItCannotTrust) {
    const ServerClock& clock = Start(false);
    ASSERT_TRUE(AwaitFirstAttempt());
    EXPECT_FALSE(clock.IsServerTime());
    // The handshake fails before a request head is read, so the server records none.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ClockTest, OfflineItIsReadyAtOnceAndIgnoresChangesOfTheDevicesClock) {
    os.networkReachable = false;
    const ServerClock& clock = Start();
    // No frame has run yet, so both reports come from within Start.
    EXPECT_THAT(progress, ElementsAre(0, 1));

    os.unixTimeAtLaunch += 1e6;
    RunSeconds(20.5);
    EXPECT_EQ(Clock::UtcStamp(), kDeviceNoon + 20);
    os.networkReachable = true;
    RunSeconds(10);
    EXPECT_TRUE(AwaitNetwork([&] { return clock.IsServerTime(); }));
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ClockTest, WithTheShippedSettingsItNeedsNoHttpClient) {
    // Replaces the constructor's settings, and this test provides no client: time must run on the
    // device alone.
    WriteDataFile("settings.json", "{}");
    Clock::Initialization([this](float value) { progress.push_back(value); }, 1);
    EXPECT_THAT(progress, ElementsAre(0, 1));
    RunSeconds(31.5);
    EXPECT_EQ(Clock::UtcStamp(), kDeviceNoon + 31);
}

TEST_F(ClockTest, TheSecondServiceGivesItsTextOrItsError) {
    Provide<IHttpClient, CurlHttpClient>(certificate);
    for (const auto& [status, expected] : {std::pair(200, "now|"), std::pair(404, "|HTTP status 404")}) {
        server.SetAnswer({{status, "now"}});
        std::string result;
        // The task is held so that its end can be awaited; the bar in the result separates the
        // text from the error.
        const Task<> asking =
            TimeExtension::GetNetTime([&](auto text, auto error) { result = text + "|" + error; });
        ASSERT_TRUE(AwaitNetwork([&] { return !asking.IsRunning(); }));
        EXPECT_EQ(result, expected);
    }
    EXPECT_THAT(server.Requests().at(0), StartsWith("GET /TimeAPI/GetCurrentTime "));
    EXPECT_THAT(server.Requests().at(0), HasSubstr("Content-Type: application/json"));
}

}  // namespace
}  // namespace mm
