#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace mm {

// A sprite across its object's rectangle: nine-sliced when it has a border, plain colour when there is none.
class Image : public Graphic {
public:
    // Where a fill grows from. The radial ones start at twelve o'clock.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    Sprite sprite;
    // Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    // Keeps a sprite without a border in shape, as large as fits.
    bool preserveAspect = false;
    // Adds light rather than covering.
    bool additive = false;

    // Of the border, or of a tile.
    float spriteScale = 1;
    // Scales the border with the height instead, so that the ends of a capsule stay round.
    bool borderFollowsHeight = false;

    bool tiled = false;
    vec2 tileOffset{0};  // In tiles.

    Fill fill = Fill::Left;
    float fillAmount = 1;

    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();

    void Draw(Painter& painter) const override;
    std::optional<float> Measure(Axis axis) const override;

private:
    Box PictureBox(Box box) const;
    void DrawWhole(Painter& painter, Box box) const;
    void DrawTiles(Painter& painter, Box box) const;
    void DrawSector(Painter& painter, Box box) const;
};

}  // namespace mm
