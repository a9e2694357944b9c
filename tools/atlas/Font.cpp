/*
 * Turns a font file into distance fields, one small picture a character, with the measures needed
 * to place them and the kerning between them. FreeType draws a character large, and every texel of
 * its field is then set from the distance between its centre and the nearest dot of the opposite
 * kind. The results are converted from dots to ems, so they do not depend on the drawing size.
 * Kerning is read separately through stb_truetype. A character that cannot be loaded or drawn
 * throws and ends the whole bake.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

constexpr int kTexelsPerEm = 56;
constexpr int kSpreadTexels = 13;
// Distances are measured on a drawing this many times as fine. Odd, so that a texel's centre is a dot's.
constexpr int kFineness = 9;
// 56 * 9 = 504 dots to the em, and a spread of 13 * 9 = 117 dots, or about 0.23 em.
constexpr int kDotsPerEm = kTexelsPerEm * kFineness;
constexpr int kSpreadDots = kSpreadTexels * kFineness;
constexpr char32_t kFirstCode = U' ', kLastAscii = U'~';
constexpr std::u32string_view kBeyondAscii = U"©°·×àäçèéñöü–—‘’“”•…€";

float Ems(double dots) {
    return static_cast<float>(dots / kDotsPerEm);
}

// A glyph drawn finely, in a blank surround without end.
struct Drawing {
    const FT_Bitmap& bitmap;

    int Width() const { return static_cast<int>(bitmap.width); }
    int Height() const { return static_cast<int>(bitmap.rows); }
    bool IsInk(int x, int y) const {
        // The bounds come first, so an empty bitmap, such as a space has, is never read. Rows are
        // pitch bytes apart, which need not equal the width.
        return x >= 0 && y >= 0 && x < Width() && y < Height() && bitmap.buffer[y * bitmap.pitch + x] > 127;
    }
    // How far up or down the nearest dot of that kind is, as far as the spread reaches.
    int ColumnDistance(int x, int y, bool ink) const {
        int distance = 0;
        // Looks up and down at once and stops at the first match. If there is none it returns
        // kSpreadDots + 1, which means out of reach.
        while (distance <= kSpreadDots && IsInk(x, y - distance) != ink && IsInk(x, y + distance) != ink)
            ++distance;
        return distance;
    }
};

void FillRow(Picture& field, int row, const Drawing& drawing) {
    // The dot row at the centre of this texel row, counted from the bitmap's top. Row 0 gives 4 -
    // 117 = -113, above the drawing, and row 13 gives 4.
    const int y = row * kFineness + kFineness / 2 - kSpreadDots;
    // Columns -1 to Width(): beyond those everything is blank.
    std::vector<int> toInk, toBlank;
    for (int x = -1; x <= drawing.Width(); ++x) {
        // The columns are scanned once for the whole row of texels. Each texel then only combines
        // these distances with its own distance across.
        toInk.push_back(drawing.ColumnDistance(x, y, true));
        toBlank.push_back(drawing.ColumnDistance(x, y, false));
    }
    for (int column = 0; column < field.width; ++column) {
        const int x = column * kFineness + kFineness / 2 - kSpreadDots;
        const bool inside = drawing.IsInk(x, y);
        // Starts just out of reach, which the clamp below turns into a plain 0 or 1.
        int nearest = (kSpreadDots + 1) * (kSpreadDots + 1);
        int across = -1 - x;
        for (const int along : inside ? toBlank : toInk) {
            // The nearest dot in a column is the only one there that can be nearest overall, so
            // the least sum of squares over the columns gives the true distance.
            nearest = std::min(nearest, across * across + along * along);
            ++across;
        }
        // The edge runs between two dots, half a dot short of the centre of the nearest other one.
        // An outside texel 59 dots away gets 58.5 / 117 = 0.5, so its level is 0.5 - 0.25 = 0.25,
        // stored as 64.
        const double toEdge = (std::sqrt(nearest) - 0.5) / kSpreadDots;
        const double level = std::clamp(0.5 + (inside ? toEdge : -toEdge) / 2, 0.0, 1.0);
        field.At(column, row).fill(static_cast<std::uint8_t>(std::lround(level * 255)));
    }
}

// The font's zero has a dot in it, its last contour, which makes a small 0 read as an 8.
void DropZeroDot(FT_Outline& zero) {
    if (zero.n_contours != 3) return;
    zero.n_contours = 2;
    // A contour's entry is the index of its last point, so one more is the number of points left.
    // Outlines without exactly three contours are left as they are.
    zero.n_points = static_cast<decltype(zero.n_points)>(zero.contours[1] + 1);
}

Font::Glyph BakeGlyph(FT_Face face, char32_t code) {
    const bool loaded = FT_Load_Char(face, code, FT_LOAD_NO_HINTING) == 0;
    // Has to happen between loading and rendering, since rendering replaces the outline in the
    // slot with a bitmap.
    if (loaded && code == U'0') DropZeroDot(face->glyph->outline);
    if (!loaded || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        throw std::runtime_error("cannot draw character " + std::to_string(code));
    const FT_GlyphSlot slot = face->glyph;
    // Refers to the slot's bitmap, which the next load overwrites. The field is finished before
    // then.
    const Drawing drawing{slot->bitmap};
    // Rounds up to whole texels and adds the spread on both sides: 300 dots take 34 + 26 = 60
    // texels. A space still gets a blank field of 26 by 26.
    const auto texels = [](int dots) { return (dots + kFineness - 1) / kFineness + 2 * kSpreadTexels; };
    Picture field(texels(drawing.Width()), texels(drawing.Height()));
    for (int row = 0; row < field.height; ++row)
        FillRow(field, row, drawing);

    // Bitmap positions count up from the baseline, while rows run down. Right and bottom are taken
    // from the field's size and so include the rounding up to whole texels.
    const int left = slot->bitmap_left - kSpreadDots, top = slot->bitmap_top + kSpreadDots;
    return {.code = code,
            .advance = Ems(static_cast<double>(slot->advance.x) / 64),
            .left = Ems(left),
            .bottom = Ems(top - field.height * kFineness),
            .right = Ems(left + field.width * kFineness),
            .top = Ems(top),
            .field = field};
}

// FreeType reads only the old kerning table, which this font does not have.
std::vector<Font::Kerning> ReadKernings(const std::string& path) {
    // The font info points into these bytes and does not copy them, so they must outlive the
    // lookups.
    const std::string bytes = ReadFile(path);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0))
        throw std::runtime_error("cannot read the kerning of " + path);
    const float emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    std::vector<Font::Kerning> kernings;
    // Tries the 95 * 95 pairs of printable ASCII and keeps those that shift. The order of the
    // loops is what sorts the list by pair.
    for (char32_t first = kFirstCode; first <= kLastAscii; ++first)
        for (char32_t second = kFirstCode; second <= kLastAscii; ++second)
            if (const int units =
                    stbtt_GetCodepointKernAdvance(&info, static_cast<int>(first), static_cast<int>(second)))
                kernings.push_back({first, second, static_cast<float>(units) * emsPerUnit});
    return kernings;
}

}  // namespace

Font BakeFont(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Closing the library also closes the face opened from it, so the face needs no owner of its
    // own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, kDotsPerEm))
        throw std::runtime_error("cannot read " + path);

    // The top of a field lies one spread above the ink, so taking the spread off the H leaves the
    // height of the letter itself.
    Font font{Ems(kSpreadDots), BakeGlyph(face, U'H').top - Ems(kSpreadDots), {}, ReadKernings(path)};
    for (char32_t code = kFirstCode; code <= kLastAscii; ++code)
        font.glyphs.push_back(BakeGlyph(face, code));
    // Listed in rising order and all above ASCII, so the glyphs stay sorted by code. A character
    // added out of place would break that.
    for (const char32_t code : kBeyondAscii)
        font.glyphs.push_back(BakeGlyph(face, code));
    return font;
}

}  // namespace atlas
