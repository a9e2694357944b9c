/*
 * Tints a list of graphics, multiplying from remembered colours so that repeated calls do not add
 * up.
 */
#include "toolkit/widgets/GroupColorUI.h"

namespace mm {

void GroupColorUI::SetColor(Color value) {
    color = value;
    for (const Ref<Graphic>& graphic : graphics)
        if (graphic) graphic->color = mul ? OwnColor(graphic) * color : color;
}

Color GroupColorUI::OwnColor(const Ref<Graphic>& graphic) {
    for (const CacheGraphicColor& known : cacheColor)
        if (known.key == graphic) return known.color;
    // Stored before SetColor overwrites it: 0.5 tinted by 0.5 stays 0.25 on a second call, rather
    // than falling to 0.125.
    cacheColor.push_back({graphic, graphic->color});
    return graphic->color;
}

}  // namespace mm
