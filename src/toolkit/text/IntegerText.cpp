#include "toolkit/text/IntegerText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mm::IntegerText {
namespace {

constexpr int kHighestPrecision = 20;

// Holds any double without an exponent: 309 digits before the point, or 324 after it.
using Digits = std::array<char, 360>;

std::string_view Write(Digits& digits, auto... arguments) {
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), arguments...).ptr};
}

// Keeps at most that many decimals, and drops the zeros and the sign that say nothing.
std::string_view Trim(std::string_view number, int precision) {
    if (const size_t point = number.find('.'); point != std::string_view::npos) {
        number = number.substr(0, point + 1 + static_cast<size_t>(std::max(precision, 0)));
        number = number.substr(0, number.find_last_not_of('0') + 1);
        if (number.ends_with('.')) number.remove_suffix(1);
    }
    return number == "-0" ? "0" : number;
}

}  // namespace

Characters::Characters(std::int64_t number, std::string_view prefix, std::string_view postfix) {
    Digits digits;
    Compose(prefix, Write(digits, number), postfix);
}

Characters::Characters(std::uint64_t number, std::string_view prefix, std::string_view postfix) {
    Digits digits;
    Compose(prefix, Write(digits, number), postfix);
}

Characters::Characters(float number, std::string_view prefix, std::string_view postfix, int precision) {
    precision = std::clamp(precision, 0, kHighestPrecision);
    if (precision == 0) number = std::trunc(number);
    Digits digits;
    Compose(prefix, Trim(Write(digits, number, std::chars_format::fixed, precision), precision), postfix);
}

Characters::Characters(double number, std::string_view prefix, std::string_view postfix, int precision) {
    // The shortest digits that read back are cut, not the exact ones, which would make 0.28 of 0.29.
    Digits digits;
    Compose(prefix, Trim(Write(digits, number, std::chars_format::fixed), precision), postfix);
}

void Characters::Compose(std::string_view prefix, std::string_view number, std::string_view postfix) {
    for (const std::string_view piece : {prefix, number, postfix})
        length += piece.copy(buffer.data() + length, buffer.size() - length);
}

}  // namespace mm::IntegerText
