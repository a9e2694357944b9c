/*
 * Applies the look at an index to a graphic; Picked answers null for an index out of range, and
 * the graphic then stays as it was.
 */
#include "toolkit/widgets/PickerSource.h"

#include "engine/ui/Image.h"

namespace mm {

void PickerColorSource::SetFrame(Graphic& graphic, int index) const {
    if (const Color* color = Picked(colors, index)) graphic.color = *color;
}

void PickerSpriteSource::SetFrame(Graphic& graphic, int index) const {
    // The cast throws std::bad_cast for a graphic that is not an Image, but only when the index
    // has a sprite.
    if (const Sprite* sprite = Picked(sprites, index)) dynamic_cast<Image&>(graphic).sprite = *sprite;
}

void PickerMultiSource::SetFrame(Graphic& graphic, int index) const {
    if (const MultiSource* entry = Picked(sources, index))
        for (const SharedPickerSource& source : entry->sources)
            source->SetFrame(graphic, index);
}

}  // namespace mm
