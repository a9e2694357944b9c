#pragma once

#include "engine/ui/UiComponent.h"

namespace mm {

// Shows a value from 0 to 1 by the width of a fill and the place of a handle, each within its own parent.
class Slider final : public UiComponent {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return value; }
    void SetValue(float newValue);

    void Arrange(Axis axis) override;

private:
    float value = 0;
};

}  // namespace mm
