#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace mm {

struct GradientColors {
    Color top = kWhite;
    Color bottom = kWhite;

    bool operator==(const GradientColors&) const = default;
};

// Multiplies the graphics on its object by a colour that changes from top to bottom.
class UIGradient final : public UiComponent {
public:
    GradientColors colors;
    // From left to right instead.
    bool horizontal = false;

    void Decorate(Painter& painter) const override;
};

// A soft halo in the graphic's colour around its object's rectangle. Add it before what it lies behind.
class Glow final : public Graphic {
public:
    Sprite halo;
    // How far the halo reaches beyond the rectangle.
    float spread = 36;
    float strength = 1;

    void Draw(Painter& painter) const override;
    Box Bounds() const override;
};

}  // namespace mm
