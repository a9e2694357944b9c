/*
 * Sets text into a block, caches the result and draws it as glyph quads and pictures. Measuring,
 * bounds and drawing all go through Typeset, which does its work again only after the text, the
 * sprites or one of the Conditions has changed. The block itself stays at the full font size;
 * shrink is applied on top when boxes and pieces are placed.
 */
#include "engine/ui/Label.h"

#include "engine/text/RichText.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"

namespace mm {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.1f;

// Draws the glyph grown by `growth` ems, with an edge one pixel soft.
void DrawGlyph(Painter& painter, const Font::Glyph& glyph, vec2 pen, float em, float growth, Color color) {
    if (glyph.code <= ' ') return;
    const float spread = Atlas::Get().GetFont().spread;
    const float pixel = 1 / (em * painter.PixelsPerUnit());
    growth = std::clamp(spread - pixel / 2, 0.0f, growth);
    const float slope = 2 * spread / pixel;
    // Growing the letter lowers the field value at its edge: with a spread of 0.2, a growth of 0.1
    // moves it from 0.5 to 0.25.
    const float edge = 0.5f - growth / (2 * spread);

    // The part of the field that stays blank is not worth the rasteriser's time.
    const float blank = std::max(0.0f, spread - growth - pixel);
    const vec2 blankUv = glyph.uv.Size() / glyph.box.Size() * blank;
    painter.Quad({pen + (glyph.box.min + blank) * em, pen + (glyph.box.max - blank) * em},
                 {glyph.uv.min + blankUv, glyph.uv.max - blankUv}, color,
                 {slope, std::min(0.0f, 0.5f - edge * slope)});
}

}  // namespace

std::string Label::PlainText() const {
    return RichText::Plain(text);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    setting.conditions.reset();
}

void Label::SetInlineSprites(std::vector<Sprite> set) {
    inlineSprites = std::move(set);
    setting.conditions.reset();
}

float Label::PreferredWidth() const {
    return Typeset().preferredSize.x;
}

float Label::PreferredHeight() const {
    return Typeset().preferredSize.y;
}

float Label::ShownFontSize() const {
    return fontSize * Typeset().shrink;
}

std::optional<float> Label::Measure(Axis axis) const {
    return Typeset().preferredSize[axis];
}

const Label::Setting& Label::Typeset() const {
    const Conditions now{fontSize, minFontSize, lineSpacing, wrap, Rect().Size()};
    // The new conditions are stored even when they differ, as the setting is made to match them
    // right below. SetText and SetInlineSprites empty them, and an empty value never equals `now`.
    if (std::exchange(setting.conditions, now) == now) return setting;

    TextBlock& block = setting.block;
    block.Shape(text, fontSize, inlineSprites);
    // Broken without a limit first for the preferred width, then at the real width for the height.
    block.Break(TextBlock::kNoLimit, lineSpacing);
    setting.preferredSize.x = block.Size().x;
    if (wrap) block.Break(now.room.x, lineSpacing);
    setting.preferredSize.y = block.Size().y;
    setting.shrink = 1;
    if (minFontSize > 0) ShrinkInto(now.room);
    return setting;
}

void Label::ShrinkInto(vec2 room) const {
    const float least = minFontSize / fontSize;
    const auto fits = [&] {
        const vec2 excess = setting.block.Size() * setting.shrink - room;
        return std::max(excess.x, excess.y) <= kFitTolerance;
    };
    while (setting.shrink > least && !fits()) {
        setting.shrink = std::max(least, setting.shrink * kShrinkStep);
        // The block is measured before shrinking, so it may wrap later: a room of 300 at a shrink
        // of 0.5 breaks at 600.
        if (wrap) setting.block.Break(room.x / setting.shrink, lineSpacing);
    }
}

Box Label::TextBox() const {
    const vec2 size = Typeset().block.Size() * setting.shrink;
    const Box room = Rect().LocalBox();
    const vec2 corner = room.min + (room.Size() - size) * alignment;
    return {corner, corner + size};
}

Box Label::Bounds() const {
    return Rect().WorldBox(TextBox());
}

void Label::Draw(Painter& painter) const {
    // Every outline lies under every letter, so that none bites into a neighbour.
    if (outlineWidth > 0) DrawPieces(painter, true);
    DrawPieces(painter, false);
}

void Label::DrawPieces(Painter& painter, bool asOutline) const {
    // Also brings `setting` up to date, which the loop below reads directly.
    const Box box = TextBox();
    const Color shown = ShownColor();
    const Color fade{1, 1, 1, shown.a};
    int budget = maxVisibleCharacters;
    for (const TextBlock::Piece& piece : setting.block.Pieces()) {
        // Pictures spend it too, even in the outline pass that leaves them out, so both passes end
        // at the same piece.
        if (budget-- <= 0) break;
        // TextBox aligns the block, and this each line within it: a line of 100 in a box of 200
        // moves by 50 when centred.
        const float indent = (box.Size().x - piece.lineWidth * setting.shrink) * alignment.x;
        const auto place = [&](vec2 point) {
            return vec2(box.min.x + indent, box.max.y) + point * setting.shrink;
        };
        const float em = piece.size * setting.shrink;
        if (!piece.glyph) {
            const Box picture = piece.PictureBox();
            if (!asOutline)
                painter.Stretched(piece.picture, {place(picture.min), place(picture.max)}, tint * fade);
        } else if (asOutline) {
            // Moving down by half the drop and growing by that same half keeps the top in place: a
            // width of 0.1 and a drop of 0.06 reach 0.10 up and 0.16 down.
            DrawGlyph(painter, *piece.glyph, place(piece.pen) - vec2(0, outlineDrop * em / 2), em,
                      outlineWidth + outlineDrop / 2, outlineColor * fade);
        } else {
            DrawGlyph(painter, *piece.glyph, place(piece.pen), em, 0,
                      piece.color ? *piece.color * tint * fade : shown);
        }
    }
}

}  // namespace mm
