#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mm {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and a time of day from the year 1 to 9999, with no time zone of its own. Arithmetic stops at the
// ends of that range. A default one is the zero date-time: the first instant of the year 1.
class DateTime {
public:
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    // None when the calendar has no such date or time.
    static std::optional<DateTime> From(const Fields& fields);
    static DateTime FromUnixTime(double seconds);
    // The UTC instant of an ISO 8601 text. One that names no offset is read as the device's local time.
    static std::optional<DateTime> ParseToUtc(std::string_view text);

    Fields Split() const;
    DayOfWeek Weekday() const;
    // The same date at midnight.
    DateTime Date() const;
    // This UTC instant as the device's time zone shows it.
    DateTime ToLocalTime() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    // In seconds.
    double operator-(const DateTime& earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};

}  // namespace mm
