/*
 * Cleans text of spaces and rich text tags, and turns seconds and long whole numbers into short
 * labels. The tag routines and ReplaceStringBetween share ReplaceAll. ToKMBTA and clearDot share
 * kMagnitudes, where an entry's index is its power of a thousand, so its order decides what both
 * of them give. Digits that ToKMBTA rounds away do not come back through clearDot.
 */
#include "toolkit/extensions/StringExtension.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Math.h"

namespace mm::StringExtension {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr std::string_view kDigits = "0123456789";

struct Magnitude {
    std::string_view suffix;
    size_t decimals = 3;
};
// By power of a thousand.
constexpr std::array<Magnitude, 25> kMagnitudes{{
    {"", 0}, {"K", 1}, {"M", 2}, {"B", 2}, {"T"},  {"aa"}, {"ab"}, {"ac"}, {"ad"},
    {"ae"},  {"af"},   {"ag"},   {"ah"},   {"ai"}, {"aj"}, {"ak"}, {"al"}, {"am"},
    {"an"},  {"ao"},   {"ap"},   {"aq"},   {"ar"}, {"as"}, {"at"},
}};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    // `from` must not be empty, as it would match at every place.
    for (size_t at = text.find(from); at != kNone; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string clearWhiteSpace(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string ReplaceStringBetween(std::string text, std::string_view a, std::string_view b,
                                 std::string_view replacement) {
    const size_t start = text.find(a);
    const size_t end = text.find(b);
    // Both marks are sought from the start of the text, so a first b that stands before the a also
    // changes nothing.
    if (start == kNone || end == kNone || end <= start + a.size()) return text;
    return ReplaceAll(text, text.substr(start + a.size(), end - start - a.size()), replacement);
}

std::string RemoveRichTextTag(std::string text, std::string_view tag, bool isStart) {
    if (isStart) text = ReplaceAll(std::move(text), fmt::format("<{}>", tag), "");
    return ReplaceAll(std::move(text), fmt::format("</{}>", tag), "");
}

std::string RemoveRichTextDynamicTag(std::string text, std::string_view tag) {
    const std::string opening = fmt::format("<{}=", tag);
    for (size_t start = text.find(opening); start != kNone; start = text.find(opening, start)) {
        const size_t end = text.find('>', start);
        if (end == kNone) break;
        text.erase(start, end - start + 1);
    }
    return RemoveRichTextTag(std::move(text), tag, false);
}

std::string toTimeHour(double seconds) {
    constexpr int kMinutesPerDay = 24 * 60;
    const int minutes = ToInt(seconds / 60) % kMinutesPerDay;
    std::string text = fmt::format("{:.2f}", minutes / 60.0);
    // Drops one zero only: 4500 s gives "1.25H", 1800 s gives "0.50" and then ".5H", and a full
    // hour stays "1.0H".
    if (text.back() == '0') text.pop_back();
    if (text.front() == '0') text.erase(0, 1);
    return text + "H";
}

std::string ToKMBTA(std::string_view number) {
    const std::string_view sign = number.starts_with('-') ? "-" : "";
    const std::string_view digits = number.substr(sign.size());
    // 4 to 6 digits give 1, 7 to 9 give 2. With no digits the subtraction wraps to a huge power,
    // and the text goes back as it came.
    const size_t power = (digits.size() - 1) / 3;
    if (power == 0 || power >= kMagnitudes.size() || digits.find_first_not_of(kDigits) != kNone)
        return std::string(number);

    // Rounded on the digits themselves: the number may be far too large for any type.
    const auto [suffix, decimals] = kMagnitudes[power];
    // For 2345678 the power is 2 and 1 + 2 digits are kept: 234, rounded up by the next digit 5 to
    // 235, which gives "2.35M". At most six digits are kept, so stoi cannot overflow.
    const size_t kept = digits.size() - 3 * power + decimals;
    const int rounded = std::stoi(std::string(digits.substr(0, kept))) + (digits[kept] >= '5' ? 1 : 0);
    return fmt::format("{}{}{}", sign, rounded / std::pow(10.0, decimals), suffix);
}

std::string clearDot(std::string shortened) {
    std::string text = clearWhiteSpace(std::move(shortened));
    // Without a digit, npos + 1 wraps to 0, which is tested below.
    const size_t numberEnd = text.find_last_of(kDigits) + 1;
    const auto magnitude = std::ranges::find(kMagnitudes, text.substr(numberEnd), &Magnitude::suffix);
    if (numberEnd == 0 || magnitude == kMagnitudes.end()) return text;

    text.resize(numberEnd);
    const size_t zeros = 3 * static_cast<size_t>(magnitude - kMagnitudes.begin());
    const size_t point = std::min(text.find('.'), text.size());
    std::erase(text, '.');
    // "1.5K" has its point at 1 and 3 zeros: "15" is filled up to 4 characters, "1500".
    if (zeros > 0) text.resize(point + zeros, '0');
    return text;
}

}  // namespace mm::StringExtension
