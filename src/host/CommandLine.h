#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ParseNumber.h"

namespace mm {

// A program's options, beginning with those that all of ours take.
class CommandLine {
public:
    // Returns false for a value that it cannot use.
    using Reader = std::function<bool(std::string_view value)>;

    // With only --help and --version.
    explicit CommandLine(std::string program);
    // Of a program that launches the game once.
    CommandLine(std::string program, std::string_view defaultData, std::string_view defaultSize);
    CommandLine(const CommandLine&) = delete;

    void AddOption(std::string name, std::string valueName, std::string meaning, Reader read);
    void AddSwitch(std::string name, std::string meaning, bool& value);

    // Reads the arguments, then runs `main` unless they only ask for help or the version. Whatever goes wrong
    // ends as one line on standard error and an exit status above 0.
    int Run(int argc, char** argv, const std::function<int()>& main);

    std::string dataFolder;
    std::optional<ivec2> size;
    bool characterTest = false;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string meaning;
        Reader read;
    };

    void Parse(const std::vector<std::string_view>& arguments);
    void PrintHelp() const;

    std::string program;
    std::vector<Option> options;
    bool help = false;
    bool version = false;
};

}  // namespace mm
