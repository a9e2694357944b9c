#pragma once

#include <cstdint>

#include "toolkit/time/DateTime.h"

namespace mm {

// A date-time as the save holds it: the digits read yyyyMMddHHmmss, so stamps compare as times do.
// Zero, or anything below, means never.
using Timestamp = std::int64_t;

namespace DateTimeUtilities {

Timestamp ToLong(DateTime time);
// "Never" reads as the zero date-time. Throws std::invalid_argument for digits that are no date.
DateTime ToTime(Timestamp stamp);
bool IsValid(Timestamp stamp);

// The same date at midnight.
DateTime YMD(DateTime time);
// Midnight of the latest such weekday, today included.
DateTime StartOfWeek(DateTime time, DayOfWeek firstDay);
// The same time on that day of the same week, which runs from Monday to Sunday.
DateTime GetDayOfWeekDateTime(DateTime time, DayOfWeek day);

}  // namespace DateTimeUtilities

namespace TimeExtension {

// As the device's time zone shows it.
inline DateTime UnixTimeStampToDateTime(double seconds) {
    return DateTime::FromUnixTime(seconds).ToLocalTime();
}

}  // namespace TimeExtension
}  // namespace mm
