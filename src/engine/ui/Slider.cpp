/*
 * Holds a value within 0 to 1, taking NaN as 0, and expresses it as horizontal anchors.
 */
#include "engine/ui/Slider.h"

namespace mm {

void Slider::SetValue(float newValue) {
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    Arrange(kHorizontal);
}

void Slider::Arrange(Axis axis) {
    if (axis != kHorizontal) return;
    if (fillRect) fillRect->SetAnchors({0, 0}, {value, 1});
    if (handleRect) handleRect->SetAnchor({value, 0.5f});
}

}  // namespace mm
