/*
 * Splits tagged text into symbols by consuming it from the front. Next applies the tags it meets
 * to the color and size stacks, then returns one character or picture with whatever is on top of
 * them. Spellings are views into the caller's text, which must outlive both the reader and its
 * symbols.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace mm {
namespace {

std::optional<std::uint32_t> Number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The whole text must be digits: an empty one, "-1", "1.5" or a value beyond 32 bits gives
    // nothing.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[]{
        {"red", 0xff0000},    {"green", 0x00ff00}, {"blue", 0x0000ff},
        {"yellow", 0xffeb04}, {"white", 0xffffff}, {"black", 0x000000}};
    for (const auto& [name, hex] : kNamed)
        if (text == name) return Rgb(hex);

    const auto hex = text.starts_with('#') ? Number(text.substr(1), 16) : std::nullopt;
    if (!hex) return std::nullopt;
    switch (text.size() - 1) {
        // Doubles each digit: #f80 is spread to 0x0f0800, and times 0x11 that is 0xff8800.
        case 3: return Rgb(((*hex & 0xf00) << 8 | (*hex & 0xf0) << 4 | (*hex & 0xf)) * 0x11);
        case 6: return Rgb(*hex);
        case 8: return Rgb(*hex >> 8, static_cast<float>(*hex & 0xff) / 255);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<RichText::Symbol> RichText::Next() {
    Symbol symbol;
    // Stops at a sprite tag, which is a symbol in itself. A tag that is not understood stays in
    // the text, and its '<' is taken as a character.
    while (symbol.sprite < 0 && rest.starts_with('<')) {
        const size_t end = rest.find('>');
        if (end == rest.npos || !ApplyTag(rest.substr(1, end - 1), symbol)) break;
        rest.remove_prefix(end + 1);
    }
    if (symbol.sprite < 0) {
        if (rest.empty()) return std::nullopt;
        TakeCharacter(symbol);
    }
    symbol.color = colors.Top();
    symbol.size = sizes.Top();
    return symbol;
}

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    RichText reader(text);
    while (const auto symbol = reader.Next())
        plain += symbol->spelling;
    return plain;
}

bool RichText::ApplyTag(std::string_view tag, Symbol& symbol) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    // Without '=' the value is empty; npos + 1 would wrap to 0 and give the whole tag.
    const std::string_view value = tag.substr(equals == tag.npos ? tag.size() : equals + 1);
    const auto number = Number(value, 10);
    const auto color = ParseColor(value);

    if (tag == "/color")
        colors.Close();
    else if (tag == "/size")
        sizes.Close();
    else if (name == "color" && color)
        colors.Open(*color);
    else if (name == "size" && number)
        sizes.Open(static_cast<float>(*number));
    else if (name == "sprite" && number)
        symbol.sprite = ToInt(*number);
    else
        return false;
    return true;
}

void RichText::TakeCharacter(Symbol& symbol) {
    const auto lead = static_cast<std::uint8_t>(rest[0]);
    const int announced = std::countl_one(lead);
    // The leading ones of the first byte tell the length, and the mask removes them. For the bytes
    // C3 A9 that is 2, leaving 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
    symbol.code = lead & (0x7fu >> announced);
    size_t length = 1;
    for (; length < std::min(static_cast<size_t>(announced), rest.size()); ++length) {
        const auto next = static_cast<std::uint8_t>(rest[length]);
        if (std::countl_one(next) != 1) break;
        symbol.code = symbol.code << 6 | (next & 0x3fu);
    }
    // A stray continuation byte or a sequence cut short becomes one '?', while its spelling keeps
    // the bytes as they were.
    if (announced != 0 && (length == 1 || length != static_cast<size_t>(announced))) symbol.code = '?';
    symbol.spelling = rest.substr(0, length);
    rest.remove_prefix(length);
}

}  // namespace mm
