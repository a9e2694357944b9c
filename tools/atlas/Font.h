#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace atlas {

// A font as distance fields. Lengths are in ems; a field is 0.5 on the glyph's edge, and 0 and 1 at `spread`
// outside and inside it.
struct Font {
    struct Glyph {
        char32_t code;
        float advance;
        float left, bottom, right, top;  // The field's edges, from the pen.
        Picture field;
    };
    struct Kerning {
        char32_t first, second;
        float shift;
    };

    float spread;
    float capHeight;
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kernings;  // Sorted by pair.
};

Font BakeFont(const std::string& path);

}  // namespace atlas
