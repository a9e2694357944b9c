/*
 * Keeps a date-time as a count of milliseconds since the first instant of the year 1 and leaves
 * the calendar work to the date library. From, FromUnixTime and the parser all build their result
 * through AddSeconds, which rounds to milliseconds and holds the count inside the range, so Date
 * can rely on a count that is never negative. Local time is the same count shifted by the zone's
 * offset, and nothing in the value marks it as local.
 */
#include "toolkit/time/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>

namespace mm {
namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr int kLastYear = 9999;
constexpr double kSecondsPerDay = 86400;
constexpr date::sys_days kZeroDate = date::year(1) / 1 / 1;
// The length of the range, up to the first instant of the year 10000, which itself lies outside.
constexpr Milliseconds kRange = date::sys_days(date::year(kLastYear + 1) / 1 / 1) - kZeroDate;

double ToSeconds(auto duration) {
    return std::chrono::duration<double>(duration).count();
}

date::sys_time<Milliseconds> ToTimePoint(std::int64_t milliseconds) {
    return kZeroDate + Milliseconds(milliseconds);
}

// How far the device's time zone is ahead of UTC at that instant, in seconds.
double LocalOffset(DateTime utc) {
    const auto unixTime = static_cast<std::time_t>(utc - DateTime::FromUnixTime(0));
    std::tm local{};
    // If the C library cannot convert the instant, the offset is 0 and local time equals UTC.
    return localtime_r(&unixTime, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

std::optional<DateTime> Parse(std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    // The classic locale keeps parsing independent of the program's global locale.
    stream.imbue(std::locale::classic());
    date::sys_time<std::chrono::microseconds> instant;
    date::from_stream(stream, format, instant);
    // The format must use up the whole text; anything left over makes it a mismatch, so the caller
    // can try the next format.
    if (stream.fail() || stream.peek() != EOF) return {};
    return DateTime::FromUnixTime(ToSeconds(instant.time_since_epoch()));
}

// A text may carry any number of decimals; the parser reads six.
std::string WithMicroseconds(std::string_view text) {
    constexpr size_t kDecimals = 6;
    std::string result(text);
    const size_t point = result.find('.');
    if (point == std::string::npos) return result;
    // When the decimals run to the end of the text the search finds nothing, and the minimum turns
    // that into the text's length. In "05.1234567Z" there are 7 digits, so the last is erased and
    // the Z stays.
    const size_t digits =
        std::min(result.find_first_not_of("0123456789", point + 1), result.size()) - point - 1;
    return digits > kDecimals ? result.erase(point + 1 + kDecimals, digits - kDecimals) : result;
}

}  // namespace

std::optional<DateTime> DateTime::From(const Fields& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The parts are checked as plain integers first, because the library's month and day types
    // hold only small numbers and could wrap a bad one into a good one.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return {};
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};

    const date::year_month_day calendarDay = date::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!calendarDay.ok()) return {};
    return DateTime().AddSeconds(ToSeconds(date::sys_days(calendarDay) - kZeroDate) + hour * 3600 +
                                 minute * 60 + second);
}

DateTime DateTime::FromUnixTime(double seconds) {
    // The year 1 lies before 1970, so its Unix time is negative and subtracting it moves the count
    // forward.
    return DateTime().AddSeconds(seconds - ToSeconds(kZeroDate.time_since_epoch()));
}

std::optional<DateTime> DateTime::ParseToUtc(std::string_view text) {
    const std::string trimmed = WithMicroseconds(text);
    // Texts that state their offset come first, as "+02:00" or as "Z"; only one that matches
    // neither is taken as local time.
    for (const char* format : {"%FT%T%Ez", "%FT%TZ"})
        if (const auto utc = Parse(trimmed, format)) return utc;

    const auto local = Parse(trimmed, "%FT%T");
    if (!local) return {};
    // The offset depends on the instant, so a first guess finds the right side of a daylight-saving change.
    const DateTime guess = local->AddSeconds(-LocalOffset(*local));
    // Say the zone goes from UTC+1 to UTC+2 at 01:00 UTC. Local 01:30 that day, taken as UTC,
    // gives +2 and a guess of 23:30 the day before; the offset there is +1, so the result is 00:30
    // UTC.
    return local->AddSeconds(-LocalOffset(guess));
}

DateTime::Fields DateTime::Split() const {
    const auto instant = ToTimePoint(milliseconds);
    // Rounds down, not towards 1970, so that dates before 1970 also get the midnight that precedes
    // them.
    const auto midnight = date::floor<date::days>(instant);
    const date::year_month_day day(midnight);
    const date::hh_mm_ss time(instant - midnight);
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DayOfWeek DateTime::Weekday() const {
    const date::weekday weekday(date::floor<date::days>(ToTimePoint(milliseconds)));
    // The library counts from Sunday as 0, which is the order that DayOfWeek must keep.
    return static_cast<DayOfWeek>(weekday.c_encoding());
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight.milliseconds -= milliseconds % Milliseconds(date::days(1)).count();
    return midnight;
}

DateTime DateTime::ToLocalTime() const {
    // The result is no longer a UTC instant; converting it again would add the offset twice.
    return AddSeconds(LocalOffset(*this));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A NaN would pass through the clamp, and converting it to an integer is undefined, so it
    // changes nothing.
    if (std::isnan(seconds)) return *this;
    const double sum = static_cast<double>(milliseconds) + std::round(seconds * 1000);
    DateTime result;
    // Clamping comes before the conversion, so even an infinite sum ends at the first or last
    // millisecond of the range.
    result.milliseconds = static_cast<std::int64_t>(std::clamp<double>(sum, 0, kRange.count() - 1));
    return result;
}

DateTime DateTime::AddDays(int days) const {
    return AddSeconds(days * kSecondsPerDay);
}

double DateTime::operator-(const DateTime& earlier) const {
    return ToSeconds(Milliseconds(milliseconds - earlier.milliseconds));
}

}  // namespace mm
