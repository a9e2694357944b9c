#pragma once

#include "engine/ui/UiComponent.h"

namespace mm {

// Something that is drawn on a canvas. The graphics of one object are drawn in the order of their adding.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    // Multiplies the colour. It is a selectable's to set, and leaves `color` to the game.
    Color tint = kWhite;
    // Stops touches on its rectangle, even when it is clear. Selectables and scroll views need none of this.
    bool raycastTarget = false;
    // A promise that, unless it is faded, nothing shows through its Bounds. While those take in the whole
    // screen, the UI beneath is not drawn.
    bool opaque = false;

    // Not called while the graphic is clear or its Bounds are off the screen or masked away.
    virtual void Draw(Painter& painter) const = 0;
    // In pixels. A graphic that draws outside its rectangle says how far.
    virtual Box Bounds() const { return Rect().WorldBox(); }

    Graphic* AsGraphic() final { return this; }
    bool TakesPointer() const override { return raycastTarget; }

protected:
    Color ShownColor() const { return color * tint; }
};

}  // namespace mm
