#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace mm {

class Graphic;
class Painter;

// Also the index of that coordinate in a vector.
enum Axis { kHorizontal, kVertical };

// Points of a rectangle, for anchors, pivots and alignments.
namespace at {
inline constexpr vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace at

// What a UI object takes over from those above it.
struct UiScope {
    bool shown = false;  // True below an enabled canvas.
    int sortingOrder = 0;
    float alpha = 1;
    bool takesPointer = true;
    Box clip;  // In pixels.
};

// A component that has a part in laying out, drawing or touching the UI. The UI is walked afresh in every
// frame, so nothing needs marking as changed: fields may be set at any time.
class UiComponent : public Component {
public:
    UiComponent* AsUiComponent() final { return this; }
    virtual Graphic* AsGraphic() { return nullptr; }

    // Changes what its own object and all below it take over.
    virtual void Narrow(UiScope& /*scope*/) const {}
    // Changes how the graphics on its own object are drawn.
    virtual void Decorate(Painter& /*painter*/) const {}
    // Whether a finger on the object's rectangle stops here.
    virtual bool TakesPointer() const { return false; }

    // The length that its content wants. Widths are settled first, so a height may depend on the width.
    virtual std::optional<float> Measure(Axis /*axis*/) const { return std::nullopt; }
    // Sizes its own object, for the parent's layout to find; then places its children.
    virtual void SizeSelf(Axis /*axis*/) {}
    virtual void Arrange(Axis /*axis*/) {}
};

// Calls `visit` with each enabled UI component of the object.
template <class Visitor>
void ForEachUiComponent(const SceneObject& object, Visitor visit) {
    for (const auto& component : object.Components())
        if (UiComponent* part = component->AsUiComponent(); part && part->IsEnabled()) visit(*part);
}

}  // namespace mm
