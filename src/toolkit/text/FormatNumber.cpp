#include "toolkit/text/FormatNumber.h"

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace mm {

std::string FormatNumber(std::string_view format, float number) {
    std::string text(format);
    const auto fill = [&text](std::string_view placeholder, const std::string& value) {
        for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size())
            text.replace(at, placeholder.size(), value);
    };
    // Seven digits are all that a float holds: more would show 15% as 15.000001%.
    fill("{0}", fmt::format("{:.7g}", number));
    fill("{0:0}", fmt::format("{}", RoundToInt(number)));
    fill("{0:0%}", fmt::format("{}%", RoundToInt(number * 100)));
    return text;
}

}  // namespace mm
