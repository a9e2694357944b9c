/*
 * Turns numbers of seconds into text and runs a label's countdown. Each text starts from a
 * Duration, which splits the time once into whole parts, and the formatters then choose a layout
 * by the largest part that is not zero. CountDownRealtime drives a CustomDateTimeFormat: it
 * subtracts the time passed, writes the text and sleeps, until nothing is left.
 */
#include "toolkit/time/Countdown.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace mm::DateTimeUtilities {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Duration {
    explicit Duration(double time) : total(std::max(ToInt(time), 0)) {}

    // Declared first because the parts below are computed from it in declaration order. For 90061
    // seconds they are 1 day, 25 hours, 1 hour of the day, 1 minute and 1 second.
    int total;
    int days = total / kDay;
    int hours = total / kHour;
    int hoursOfDay = total % kDay / kHour;
    int minutes = total % kHour / kMinute;
    int seconds = total % kMinute;
};

std::string ClockText(Duration time, const std::string& separator) {
    if (time.hours == 0) return fmt::format("{}{}{:02}", time.minutes, separator, time.seconds);
    // Hours are not folded into days, so 90061 seconds read "25:01:01".
    return fmt::format("{0}{1}{2:02}{1}{3:02}", time.hours, separator, time.minutes, time.seconds);
}

std::string LongText(Duration time) {
    if (time.days > 0) return fmt::format("{}d {}h", time.days, time.hoursOfDay);
    if (time.hours > 0) return fmt::format("{}h {:02}m", time.hours, time.minutes);
    return fmt::format("{}m {:02}s", time.minutes, time.seconds);
}

}  // namespace

std::string TimeText(double seconds) {
    const Duration time(seconds);
    if (seconds > kDay) return fmt::format("{}d {}h {}m", time.days, time.hoursOfDay, time.minutes);
    if (time.hours > 0) return fmt::format("{}h {}m {:02}s", time.hours, time.minutes, time.seconds);
    if (time.minutes > 0) return fmt::format("{}m {:02}s", time.minutes, time.seconds);
    return fmt::format("{:02}s", time.seconds);
}

void SetTimeText(Label& label, double seconds) {
    label.SetText(TimeText(seconds));
}

CustomDateTimeFormat::CustomDateTimeFormat(double seconds, ToStringType type, std::string separator)
    : CustomDateTimeFormat(seconds, [type, separator = std::move(separator)](double left) {
          return type == ToStringType::LongTime ? LongText(Duration(left))
                                                : ClockText(Duration(left), separator);
      }) {}

Task<> CountDownRealtime(Label& label, CustomDateTimeFormat countdown, float interval,
                         std::function<void()> onCompleted) {
    for (double lastLook = Time::RealNow(); countdown.IsAlive();) {
        // Subtracts the real time that was measured, not the interval, so late wake-ups do not add
        // up to a drift.
        countdown.Subtract(Time::RealNow() - std::exchange(lastLook, Time::RealNow()));
        label.SetText(countdown.ToString());
        // The pass that writes zero waits here too, so zero stays visible for an interval before
        // the callback. A countdown that starts at zero skips the loop and writes nothing.
        co_await RealSeconds(interval);
    }
    if (onCompleted) onCompleted();
}

}  // namespace mm::DateTimeUtilities
