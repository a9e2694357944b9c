/*
 * Plays a script from standard input on one launch of the game and answers on standard output. The
 * option readers write straight into `options` and `stopAtFailure`, which the function handed to
 * arguments.Run then uses to make the Driver. The exit code is 0 when every command succeeded and
 * 1 when one failed.
 */
#include <date/date.h>

#include <iostream>
#include <sstream>

#include "host/CommandLine.h"
#include "playtest/Script.h"

namespace mm {
namespace {

// Gives seconds since the Unix epoch: one minute past its start is 60. The length is checked as
// well, because the parser alone would accept shorter fields and leave trailing characters unread.
std::optional<double> ParseUtc(std::string_view text) {
    std::istringstream stream{std::string(text)};
    date::sys_seconds time;
    if (text.size() != std::string_view("yyyyMMddHHmmss").size() ||
        !(stream >> date::parse("%Y%m%d%H%M%S", time)))
        return std::nullopt;
    return static_cast<double>(time.time_since_epoch().count());
}

// On text that does not parse, the target keeps its value and the reader returns false. The target
// is held by reference and must outlive the reader.
template <class T>
CommandLine::Reader NumberInto(T& target) {
    return [&target](std::string_view text) {
        const auto number = ParseNumber<T>(text);
        target = number.value_or(target);
        return number.has_value();
    };
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    using namespace mm;
    Driver::Options options;
    bool stopAtFailure = false;
    CommandLine arguments("playtest", "a temporary one", "540x1170");
    arguments.AddOption("--seed", "N", "the seed of the random source", NumberInto(options.seed));
    arguments.AddOption(
        "--now", "yyyyMMddHHmmss", "the device's UTC clock at launch",
        [&](std::string_view text) { return (options.unixTime = ParseUtc(text)).has_value(); });
    arguments.AddOption("--notch", "PIXELS", "what the safe area loses at the top",
                        NumberInto(options.notch));
    arguments.AddSwitch("--draw", "draw every frame", options.drawEveryFrame);
    arguments.AddSwitch("--strict", "stop at the first command that fails, and tell what is shown",
                        stopAtFailure);

    return arguments.Run(argc, argv, [&] {
        options.dataFolder = arguments.dataFolder;
        // Without a size on the command line, the default from Driver::Options stays.
        options.size = arguments.size.value_or(options.size);
        if (arguments.characterTest) options.firstScene = FirstScene::CharacterTest;
        Driver driver(options);
        return RunScript(driver, std::cin, std::cout, stopAtFailure) ? 0 : 1;
    });
}
