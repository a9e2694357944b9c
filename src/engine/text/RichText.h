#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace mm {

// Reads UTF-8 text with tags, a symbol at a time and without allocating:
//     <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> ... </color>
//     <size=40> ... </size>     in the label's units
//     <sprite=2>                a picture from the label's set
// A tag may stay open, and a stray closing tag does nothing. Anything else in angle brackets is text.
class RichText {
public:
    struct Symbol {
        std::uint32_t code = 0;     // 0 for a picture.
        std::string_view spelling;  // Empty for a picture.
        int sprite = -1;
        std::optional<Color> color;
        std::optional<float> size;
    };

    explicit RichText(std::string_view text) : rest(text) {}
    std::optional<Symbol> Next();

    // The text without its tags.
    static std::string Plain(std::string_view text);

private:
    template <class T>
    class Nesting {
    public:
        void Open(T value) {
            depth = std::min(depth + 1, values.size());
            values[depth - 1] = value;
        }
        void Close() { depth -= depth > 0 ? 1 : 0; }
        std::optional<T> Top() const { return depth > 0 ? std::optional(values[depth - 1]) : std::nullopt; }

    private:
        std::array<T, 8> values{};
        size_t depth = 0;
    };

    bool ApplyTag(std::string_view tag, Symbol& symbol);
    void TakeCharacter(Symbol& symbol);

    std::string_view rest;
    Nesting<Color> colors;
    Nesting<float> sizes;
};

}  // namespace mm
