/*
 * Keeps a table of options, each with a reader that stores its value, and launches a program by
 * it. The constructors and the program fill the table first; Run then matches the arguments
 * against it, prints what was asked for or calls the program's main function, and turns exceptions
 * into an exit status. Readers write straight into this object or into the caller's variables, so
 * those variables must still exist when Run is called.
 */
#include "host/CommandLine.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Engine.h"

namespace mm {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// A side that cannot be parsed counts as 0 and so fails the range check like any other side that
// is too short. "540x1170" gives a size; "540", "32x800" and "9000x800" give none.
std::optional<ivec2> ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const ivec2 size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                     ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    // Clamping changes nothing only when both sides are in range, limits included.
    return glm::clamp(size, kShortestSide, kLongestSide) == size ? std::optional(size) : std::nullopt;
}

}  // namespace

CommandLine::CommandLine(std::string program) : program(std::move(program)) {
    AddSwitch("--help", "show this text", help);
    AddSwitch("--version", "show the version", version);
}

CommandLine::CommandLine(std::string program, std::string_view defaultData, std::string_view defaultSize)
    : CommandLine(std::move(program)) {
    AddOption("--data", "DIR", fmt::format("the data folder (default: {})", defaultData),
              [this](std::string_view value) { return !(dataFolder = value).empty(); });
    AddOption("--size", "WxH", fmt::format("the screen size in pixels (default: {})", defaultSize),
              [this](std::string_view value) { return (size = ParseSize(value)).has_value(); });
    AddSwitch("--character-test", "start the character test scene instead of the game", characterTest);
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string meaning, Reader read) {
    options.push_back({std::move(name), std::move(valueName), std::move(meaning), std::move(read)});
}

void CommandLine::AddSwitch(std::string name, std::string meaning, bool& value) {
    // The empty value name is what marks a switch, and Parse takes no further argument for it. The
    // assignment doubles as the reader's result, so a switch is never refused.
    AddOption(std::move(name), "", std::move(meaning), [&value](std::string_view) { return value = true; });
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& main) {
    try {
        Parse({argv + 1, argv + argc});
        if (help) PrintHelp();
        if (version) fmt::print("{} {}\n", program, Engine::Version());
        return help || version ? 0 : main();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 2;
    }
}

// Stops at the first argument that will not do, when the options before it have already stored
// their values. An option given twice is read twice.
void CommandLine::Parse(const std::vector<std::string_view>& arguments) {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const Option& known) { return known.name == name; });
        if (option == options.end())
            throw std::invalid_argument(fmt::format("unknown option \"{}\"; see --help", name));

        const bool takesValue = !option->valueName.empty();
        if (takesValue && next == arguments.end())
            throw std::invalid_argument(fmt::format("{} needs a value: {}", name, option->valueName));
        // The value is taken as it comes, even when it looks like an option: "--data --help" names
        // a folder called "--help".
        const std::string_view value = takesValue ? *next++ : "";
        if (!option->read(value))
            throw std::invalid_argument(
                fmt::format("\"{}\" will not do for {} {}", value, name, option->valueName));
    }
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} [OPTION]...\n", program);
    for (const Option& option : options)
        fmt::print("  {:<24}{}\n", option.name + " " + option.valueName, option.meaning);
}

}  // namespace mm
