/*
 * Converts between date-times and decimal stamps, and finds days within a week. Reading goes
 * through Read, which ToTime turns into an exception on failure and IsValid into a yes or no.
 */
#include "toolkit/time/DateTimeUtilities.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mm::DateTimeUtilities {
namespace {

constexpr int kDaysPerWeek = 7;

std::optional<DateTime> Read(Timestamp stamp) {
    if (stamp <= 0) return DateTime();
    DateTime::Fields fields;
    // Peels off two digits at a time from the right: 20240305143000 gives second 0, minute 30,
    // hour 14, day 5 and month 3, and leaves 2024.
    for (int* field : {&fields.second, &fields.minute, &fields.hour, &fields.day, &fields.month}) {
        *field = static_cast<int>(stamp % 100);
        stamp /= 100;
    }
    fields.year = static_cast<int>(stamp);
    return DateTime::From(fields);
}

int DaysSince(DayOfWeek earlier, DayOfWeek day) {
    // Adding a week keeps the remainder from going negative: from Monday to Sunday is (0 - 1 + 7)
    // % 7 = 6.
    return (static_cast<int>(day) - static_cast<int>(earlier) + kDaysPerWeek) % kDaysPerWeek;
}

}  // namespace

Timestamp ToLong(DateTime time) {
    const DateTime::Fields fields = time.Split();
    Timestamp stamp = fields.year;
    for (int field : {fields.month, fields.day, fields.hour, fields.minute, fields.second})
        stamp = stamp * 100 + field;
    return stamp;
}

DateTime ToTime(Timestamp stamp) {
    if (const auto time = Read(stamp)) return *time;
    throw std::invalid_argument(fmt::format("{} is no time stamp", stamp));
}

bool IsValid(Timestamp stamp) {
    return Read(stamp).has_value();
}

DateTime YMD(DateTime time) {
    return time.Date();
}

DateTime StartOfWeek(DateTime time, DayOfWeek firstDay) {
    return time.AddDays(-DaysSince(firstDay, time.Weekday())).Date();
}

DateTime GetDayOfWeekDateTime(DateTime time, DayOfWeek day) {
    // Both days are counted from Monday, so from a Wednesday, Sunday is 6 - 2 = 4 days ahead and
    // Monday 2 days back.
    return time.AddDays(DaysSince(DayOfWeek::Monday, day) - DaysSince(DayOfWeek::Monday, time.Weekday()));
}

}  // namespace mm::DateTimeUtilities
