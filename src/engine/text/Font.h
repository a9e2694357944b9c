#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace mm {

// The game's typeface as distance fields in the atlas. Lengths are in ems.
struct Font {
    struct Glyph {
        std::uint32_t code;
        float advance;
        Box box;  // The field, from the pen: the ink and `spread` around it.
        Box uv;
    };
    struct KerningPair {
        std::pair<std::uint32_t, std::uint32_t> pair;
        float shift;
    };

    // A question mark for a character that the font lacks.
    const Glyph& Find(std::uint32_t code) const;
    float Kerning(std::uint32_t first, std::uint32_t second) const;

    // A field is 0.5 on a glyph's edge and falls to 0 this far outside it.
    float spread = 0;
    float capHeight = 0;
    // Both sorted.
    std::vector<Glyph> glyphs;
    std::vector<KerningPair> kernings;
};

}  // namespace mm
