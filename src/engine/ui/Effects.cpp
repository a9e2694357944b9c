/*
 * Sets the shade that a painter multiplies into its vertices, and draws a halo sprite grown past
 * its object's rectangle.
 */
#include "engine/ui/Effects.h"

#include "engine/ui/Painter.h"

namespace mm {

void UIGradient::Decorate(Painter& painter) const {
    painter.shade = horizontal ? Painter::Shade{colors.top, colors.bottom, kHorizontal}
                               : Painter::Shade{colors.bottom, colors.top, kVertical};
}

void Glow::Draw(Painter& painter) const {
    const Box box = painter.LocalBox();
    painter.Sliced(halo, {box.min - spread, box.max + spread}, ShownColor() * Color(1, 1, 1, strength));
}

Box Glow::Bounds() const {
    const Box box = Rect().WorldBox();
    // Spread is in local units and Bounds in pixels; the absolute value keeps a mirrored object's
    // reach positive.
    const vec2 reach = spread * glm::abs(vec2(Node().WorldScale()));
    return {box.min - reach, box.max + reach};
}

}  // namespace mm
