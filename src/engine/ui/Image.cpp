/*
 * Draws a sprite sliced or tiled over a rectangle, and only a part of it when fillAmount is below
 * 1. Draw first settles the picture's box and then sets cuts on the painter. DrawWhole still draws
 * the full picture under those cuts, so a partial fill does not squeeze it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace mm {

void Image::SetNativeSize() {
    if (ShownSprite()) Rect().SetSize(ShownSprite().Size());
}

std::optional<float> Image::Measure(Axis axis) const {
    const Sprite shown = ShownSprite();
    // What stretches or repeats has no size of its own.
    if (!shown || tiled || shown.Border().Total() != vec2(0)) return std::nullopt;
    return shown.Size()[axis];
}

void Image::Draw(Painter& painter) const {
    if (fillAmount <= 0) return;
    painter.additive = additive;
    const Box box = PictureBox(painter.LocalBox());
    const vec2 filled = box.Size() * fillAmount;
    if (fillAmount < 1) {
        switch (fill) {
            // A cut keeps the side its normal points to. At 0.25 of a box from 0 to 200, Left
            // keeps x up to 50 and Right keeps x from 150.
            case Fill::Left: painter.Cut(box.min + filled, {-1, 0}); break;
            case Fill::Right: painter.Cut(box.max - filled, {1, 0}); break;
            case Fill::Bottom: painter.Cut(box.min + filled, {0, -1}); break;
            case Fill::Top: painter.Cut(box.max - filled, {0, 1}); break;
            case Fill::Clockwise:
            case Fill::CounterClockwise: return DrawSector(painter, box);
        }
    }
    DrawWhole(painter, box);
}

Box Image::PictureBox(Box box) const {
    if (!preserveAspect || !Measure(kHorizontal)) return box;
    const vec2 native = ShownSprite().Size();
    // The smaller ratio wins: a 100 by 50 sprite in a 300 by 100 box has ratios 3 and 2, and is
    // drawn 200 by 100.
    const vec2 room = box.Size() / native;
    const vec2 half = native * std::min(room.x, room.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

void Image::DrawWhole(Painter& painter, Box box) const {
    if (tiled) return DrawTiles(painter, box);
    const Sprite shown = ShownSprite();
    // A banner that is sliced only sideways has ends as high as itself.
    const bool followsHeight = borderFollowsHeight || shown.Border().Total().y == 0;
    painter.Sliced(shown, box, ShownColor(), followsHeight ? box.Size().y / shown.Size().y : spriteScale);
}

void Image::DrawTiles(Painter& painter, Box box) const {
    const Box uv = ShownSprite().Uv();
    const vec2 tile = glm::max(ShownSprite().Size() * spriteScale, 1.0f);
    // Starts less than one tile before the box, so that the offset shifts the pattern without
    // leaving a gap; 1.25 acts as 0.25.
    const vec2 first = box.min - glm::fract(tileOffset) * tile;
    const ivec2 count = glm::ceil((box.max - first) / tile);
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) {
            const Box whole{first + vec2(x, y) * tile, first + vec2(x + 1, y + 1) * tile};
            const Box part = whole.Intersect(box);
            const auto uvAt = [&](vec2 point) { return uv.min + uv.Size() * (point - whole.min) / tile; };
            painter.Quad(part, {uvAt(part.min), uvAt(part.max)}, ShownColor());
        }
}

void Image::DrawSector(Painter& painter, Box box) const {
    // Two lines can cut out half a turn at most, so each half is drawn by itself.
    const float side = fill == Fill::Clockwise ? 1.0f : -1.0f;
    const float angle = 2 * kPi * fillAmount;
    // Normal to the hand, pointing back over the part just swept. Clockwise at 0.25 it is (0, 1),
    // which leaves the upper right quarter; at 0.75 it is (0, -1), which leaves the lower left one
    // beside the whole right half.
    const vec2 behindHand{-side * std::cos(angle), std::sin(angle)};
    painter.Cut(box.Center(), {side, 0});
    if (fillAmount > 0.5f) {
        DrawWhole(painter, box);
        painter.ClearCuts();
        painter.Cut(box.Center(), {-side, 0});
    }
    painter.Cut(box.Center(), behindHand);
    DrawWhole(painter, box);
}

}  // namespace mm
