#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"

// Durations as text. Every part is cut to whole units, and a time below zero shows as zero.
namespace mm {

class Label;

namespace DateTimeUtilities {

// "1d 1h 1m", "1h 1m 01s", "1m 00s" or "59s".
std::string TimeText(double seconds);
void SetTimeText(Label& label, double seconds);

// The seconds that are left of something, and the way to write them.
class CustomDateTimeFormat {
public:
    enum class ToStringType {
        h2m2s2,    // "1:05:07" or "5:07", with a separator of the caller's.
        LongTime,  // "1d 0h", "1h 05m" or "1m 05s".
    };
    using HandleOutput = std::function<std::string(double seconds)>;

    CustomDateTimeFormat(double seconds, HandleOutput output) : second(seconds), action(std::move(output)) {}
    CustomDateTimeFormat(double seconds, ToStringType type, std::string separator = ":");

    bool IsAlive() const { return second > 0; }
    void Subtract(double seconds) { second -= seconds; }
    std::string ToString() const { return action(IsAlive() ? second : 0); }

private:
    double second;
    HandleOutput action;
};

// Writes the time left into the label now and after every interval of real time, and calls `onCompleted`
// at the first look after it has run out. It ends with the label.
Task<> CountDownRealtime(Label& label, CustomDateTimeFormat countdown, float interval,
                         std::function<void()> onCompleted = {});

}  // namespace DateTimeUtilities
}  // namespace mm
