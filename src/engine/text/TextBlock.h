#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"

namespace mm {

// Rich text set into lines. The origin is the block's upper left corner, y up. It keeps its memory.
class TextBlock {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    struct Piece {
        const Font::Glyph* glyph;  // Null for a picture.
        Sprite picture;
        std::optional<Color> color;
        float size;
        float kerning;
        float advance;
        vec2 pen{0};
        float lineWidth = 0;

        // Where a picture goes.
        Box PictureBox() const;
    };

    TextBlock();

    // Takes new content. Call Break before asking anything of it.
    void Shape(std::string_view text, float fontSize, std::span<const Sprite> pictures);
    // Breaks lines at line feeds, and at blanks where they would grow wider than `width`. A longer word
    // sticks out.
    void Break(float width, float lineSpacing);

    vec2 Size() const { return size; }
    std::span<const Piece> Pieces() const { return pieces; }

private:
    size_t EndOfLine(size_t begin, float width) const;
    void SetLine(std::span<Piece> line, float lineSpacing);

    std::vector<Piece> pieces;
    vec2 size{0};
};

}  // namespace mm
