/*
 * Lays out rich text in two steps. Shape turns the symbols into pieces with their advances, and
 * Break then finds each line's end and gives its pieces their pens, adding up the block's size.
 * Break can be repeated with another width without shaping again. Pieces point at the font's
 * glyphs, so those must stay in place meanwhile.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Atlas.h"

namespace mm {
namespace {

// In ems.
constexpr float kPictureHeight = 1.2f;
constexpr float kPictureGap = 0.2f;

// Room for any number, so that a running counter never allocates.
constexpr size_t kReservedPieces = 16;
// Text in a box of exactly its own width must not wrap through rounding.
constexpr float kWidthTolerance = 0.05f;

const Font& TheFont() {
    return Atlas::Get().GetFont();
}

const TextSettings& TheSettings() {
    return Shared<TextSettingsUtils>().Current();
}

// Recognized by its address, and used in place of a font lookup, which could answer with a
// question mark.
const Font::Glyph kLineFeed{'\n', 0, {}, {}};

bool IsBlank(const TextBlock::Piece& piece) {
    return piece.glyph && piece.glyph->code == ' ';
}

}  // namespace

Box TextBlock::Piece::PictureBox() const {
    // The advance includes the gap, half of it on each side: a square picture at size 10 advances
    // 14 and is drawn 12 wide.
    const vec2 center = pen + vec2(advance, TheFont().capHeight * size) / 2.0f;
    const vec2 half = vec2(advance - kPictureGap * size, kPictureHeight * size) / 2.0f;
    return {center - half, center + half};
}

TextBlock::TextBlock() {
    pieces.reserve(kReservedPieces);
}

void TextBlock::Shape(std::string_view text, float fontSize, std::span<const Sprite> pictures) {
    pieces.clear();
    RichText reader(text);
    std::uint32_t previous = 0;
    while (const auto symbol = reader.Next()) {
        const float em = symbol->size.value_or(fontSize);
        // A picture has code 0, so the letters on its two sides are not kerned against each other.
        const float kerning = TheFont().Kerning(std::exchange(previous, symbol->code), symbol->code) * em;
        if (symbol->sprite < 0) {
            const Font::Glyph& glyph = symbol->code == '\n' ? kLineFeed : TheFont().Find(symbol->code);
            const float gap = TheSettings().tracking + (symbol->code == ' ' ? TheSettings().wordSpacing : 0);
            pieces.push_back({&glyph, {}, symbol->color, em, kerning, (glyph.advance + gap) * em});
        } else if (const auto index = static_cast<size_t>(symbol->sprite);
                   index < pictures.size() && pictures[index]) {
            // A picture that is not in the set leaves no piece. One of 64 by 32 advances 1.2 * 2 +
            // 0.2 = 2.6 ems.
            const vec2 native = pictures[index].Size();
            const float advance = (kPictureHeight * native.x / native.y + kPictureGap) * em;
            pieces.push_back({nullptr, pictures[index], {}, em, 0, advance});
        }
    }
}

void TextBlock::Break(float width, float lineSpacing) {
    size = {0, 0};
    for (size_t begin = 0, end = 0; begin < pieces.size(); begin = end) {
        end = EndOfLine(begin, width + kWidthTolerance);
        SetLine(std::span(pieces).subspan(begin, end - begin), begin == 0 ? 1 : lineSpacing);
    }
}

// Returns an index past `begin`, or Break would not advance. With advances of 10 and a width of
// 45, "ab cd" passes the limit at 'd' and breaks before 'c', leaving the blank on the first line.
size_t TextBlock::EndOfLine(size_t begin, float width) const {
    size_t lastWordStart = begin;
    float x = 0;
    for (size_t i = begin; i < pieces.size(); ++i) {
        if (pieces[i].glyph == &kLineFeed) return i + 1;
        x += pieces[i].kerning + pieces[i].advance;
        if (IsBlank(pieces[i])) continue;
        if (i > begin && IsBlank(pieces[i - 1])) lastWordStart = i;
        if (x > width && lastWordStart > begin) return lastWordStart;
    }
    return pieces.size();
}

void TextBlock::SetLine(std::span<Piece> line, float lineSpacing) {
    float em = 0, x = 0, width = 0;
    for (Piece& piece : line) {
        piece.pen.x = x + piece.kerning;
        x = piece.pen.x + piece.advance;
        // Blanks at the end of a line do not count towards its width.
        if (!IsBlank(piece) && piece.glyph != &kLineFeed) width = x;
        em = std::max(em, piece.size);
    }
    // With a line height of 1.2, capitals of 0.7 and size 10, the first line reaches down to -12
    // and its baseline is at -9.5. Extra line spacing goes above the text.
    size = {std::max(size.x, width), size.y + TheSettings().lineHeight * em * lineSpacing};
    // Capitals and digits stand in the middle of their line.
    const float baseline = -size.y + (TheSettings().lineHeight - TheFont().capHeight) * em / 2;
    // A second pass, because the width and the largest size are known only after the whole line.
    for (Piece& piece : line) {
        piece.pen.y = baseline;
        piece.lineWidth = width;
    }
}

}  // namespace mm
