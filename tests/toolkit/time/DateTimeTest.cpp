/*
 * Converts between digit stamps, date values and display texts, and runs a countdown on a label.
 * The conversions are checked at the edges where they change or fail: leap days, year limits, week
 * boundaries and time zones. The countdown is checked while game time stands still, so it has to
 * run on real time.
 */
#include <cstdlib>

#include "engine/core/ScopeGuard.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "toolkit/time/Countdown.h"
#include "toolkit/time/DateTimeUtilities.h"

namespace mm {
namespace {

using namespace DateTimeUtilities;
using enum CustomDateTimeFormat::ToStringType;

TEST(Timestamps, ReadBackAsTheyWereWritten) {
    EXPECT_EQ(ToLong(*DateTime::From({2024, 3, 5, 7, 8, 9})), 20240305070809);
    // A leap day, then the first second of year 1 and the last of year 9999; year 1 loses its
    // leading zeros, so its stamp has only eleven digits.
    for (Timestamp stamp : {20240229235959, 10101000000, 99991231235959})
        EXPECT_EQ(ToLong(ToTime(stamp)), stamp);
    EXPECT_EQ(ToTime(0), DateTime());
    EXPECT_EQ(ToTime(-5), DateTime());
    // In turn: no month, 29 February in a common year, month 13, hour 24, year 10000 and a number
    // far too large.
    for (Timestamp stamp :
         {Timestamp{1}, 20230229000000, 20241301000000, 20240101240000, 100000101000000, INT64_MAX})
        EXPECT_THROW(ToTime(stamp), std::invalid_argument) << stamp;
}

TEST(Timestamps, FindTheirDayAndWeek) {
    const DateTime tuesday = ToTime(20240305070809);
    EXPECT_EQ(ToLong(YMD(tuesday)), 20240305000000);
    EXPECT_EQ(ToLong(StartOfWeek(tuesday, DayOfWeek::Tuesday)), 20240305000000);
    EXPECT_EQ(ToLong(StartOfWeek(tuesday, DayOfWeek::Wednesday)), 20240228000000);
    EXPECT_EQ(ToLong(GetDayOfWeekDateTime(tuesday, DayOfWeek::Sunday)), 20240310070809);
    // Weeks run from Monday to Sunday, so from Sunday the 10th Monday is the 4th and not the 11th.
    EXPECT_EQ(ToLong(GetDayOfWeekDateTime(tuesday.AddDays(5), DayOfWeek::Monday)), 20240304070809);
}

TEST(DateTimeText, HonoursAnOffsetAndOtherwiseMeansLocalTime) {
    // The zone is process-wide, so it has to be put back before other tests run.
    const ScopeGuard restoreZone([] {
        unsetenv("TZ");
        tzset();
    });
    // POSIX counts the offset westward, so -3 means three hours ahead of UTC and local 15:34:56 is
    // 12:34:56 UTC.
    setenv("TZ", "EAST-3", 1);
    tzset();

    for (const char* text : {"2024-03-05T12:34:56Z", "2024-03-05T12:34:56.123456789+00:00",
                             "2024-03-05T07:04:56-05:30", "2024-03-05T15:34:56"})
        EXPECT_EQ(ToLong(DateTime::ParseToUtc(text).value_or(DateTime())), 20240305123456) << text;
    for (const char* text : {"", "noon", "2024-02-30T12:00:00Z", "2024-03-05T12:34:56Z and more"})
        EXPECT_FALSE(DateTime::ParseToUtc(text)) << text;
    EXPECT_EQ(ToLong(ToTime(20240305223456).ToLocalTime()), 20240306013456);
}

TEST(DurationText, CutsEachPartToWholeUnits) {
    struct Case {
        double seconds;
        const char *time, *clock, *longTime;
    };
    for (auto [seconds, time, clock, longTime] :
         std::vector<Case>{{-3, "00s", "0:00", "0m 00s"},
                           {59.9, "59s", "0:59", "0m 59s"},
                           {307, "5m 07s", "5:07", "5m 07s"},
                           {3907, "1h 5m 07s", "1:05:07", "1h 05m"},
                           {86400, "24h 0m 00s", "24:00:00", "1d 0h"},
                           {100000, "1d 3h 46m", "27:46:40", "1d 3h"}}) {
        EXPECT_EQ(TimeText(seconds), time);
        EXPECT_EQ(CustomDateTimeFormat(seconds, h2m2s2).ToString(), clock);
        EXPECT_EQ(CustomDateTimeFormat(seconds, LongTime).ToString(), longTime);
    }
}

using Countdown = EngineTest;

TEST_F(Countdown, RunsInRealTimeAndCompletesOnce) {
    Label& label = NewObject().Add<Label>();
    int completions = 0;
    Time::SetScale(0);
    CountDownRealtime(label, {2.5, h2m2s2}, 1, [&] { ++completions; }).Detach();
    EXPECT_EQ(label.Text(), "0:02");

    RunSeconds(1.5);
    EXPECT_EQ(label.Text(), "0:01");
    RunSeconds(2);
    EXPECT_EQ(label.Text(), "0:00");
    // At 3.5 s the label shows zero but the completion is still to come; the five further seconds
    // show that it comes just once.
    EXPECT_EQ(completions, 0);
    RunSeconds(5);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace mm
