#pragma once

#include <string>
#include <string_view>

namespace mm::StringExtension {

std::string clearWhiteSpace(std::string text);
// Replaces, everywhere, what stands between the first a and the first b. Nothing there changes nothing.
std::string ReplaceStringBetween(std::string text, std::string_view a, std::string_view b,
                                 std::string_view replacement);

// Removes each </tag>, and with `isStart` each <tag> too.
std::string RemoveRichTextTag(std::string text, std::string_view tag, bool isStart);
// Removes each <tag=value> and </tag>. A tag that never closes its bracket stays.
std::string RemoveRichTextDynamicTag(std::string text, std::string_view tag);

// The hours within the day, with the minutes as a fraction: "1.25H", ".5H".
std::string toTimeHour(double seconds);

// Shortens a whole number: "1.5K", "2.35M", then B, T and aa to at. Any other text stays as it is.
std::string ToKMBTA(std::string_view number);
// The way back: "1.5K" gives "1500".
std::string clearDot(std::string shortened);

}  // namespace mm::StringExtension
