#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "engine/ui/Label.h"

// Writes numbers into labels without allocating, for counters that change every frame.
//
//     IntegerText::SetText(*coins, 1250);
//     IntegerText::SetText(*bonus, 12.5f, "+", "%");
namespace mm::IntegerText {

inline constexpr int kDefaultPrecision = 2;

// A number's characters between a prefix and a postfix. What does not fit is cut off.
class Characters {
public:
    Characters(std::int64_t number, std::string_view prefix, std::string_view postfix);
    Characters(std::uint64_t number, std::string_view prefix, std::string_view postfix);
    // A float is rounded to the precision and a double is cut; with no decimals, both are cut. Zeros at the
    // end of the decimals are dropped.
    Characters(float number, std::string_view prefix, std::string_view postfix, int precision);
    Characters(double number, std::string_view prefix, std::string_view postfix, int precision);

    std::string_view View() const { return {buffer.data(), length}; }

private:
    void Compose(std::string_view prefix, std::string_view number, std::string_view postfix);

    std::array<char, 96> buffer;
    size_t length = 0;
};

template <std::integral Number>
void SetText(Label& label, Number number, std::string_view prefix = {}, std::string_view postfix = {}) {
    using Wide = std::conditional_t<std::is_signed_v<Number>, std::int64_t, std::uint64_t>;
    label.SetText(Characters(Wide{number}, prefix, postfix).View());
}

void SetText(Label& label, std::floating_point auto number, std::string_view prefix, std::string_view postfix,
             int precision = kDefaultPrecision) {
    label.SetText(Characters(number, prefix, postfix, precision).View());
}

void SetText(Label& label, std::floating_point auto number, int precision = kDefaultPrecision) {
    SetText(label, number, {}, {}, precision);
}

}  // namespace mm::IntegerText
