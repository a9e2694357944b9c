/*
 * Looks up glyphs and kerning pairs by binary search, which works only while both lists are sorted
 * by their keys.
 */
#include "engine/text/Font.h"

#include <algorithm>

namespace mm {

const Font::Glyph& Font::Find(std::uint32_t code) const {
    const auto at = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    // The font must contain '?' itself, or this call would never end.
    return at != glyphs.end() && at->code == code ? *at : Find('?');
}

float Font::Kerning(std::uint32_t first, std::uint32_t second) const {
    const std::pair pair{first, second};
    const auto at = std::ranges::lower_bound(kernings, pair, {}, &KerningPair::pair);
    return at != kernings.end() && at->pair == pair ? at->shift : 0;
}

}  // namespace mm
