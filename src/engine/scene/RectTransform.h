#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace mm {

class SceneObject;

// The rectangle of a UI object, placed within its parent's by two anchors, a pivot and a size offset.
// It starts 100 by 100 in its parent's centre. Setters chain.
class RectTransform : public Object {
public:
    explicit RectTransform(SceneObject& node) : node(node) {}

    SceneObject& Node() const { return node; }

    // Fractions of the parent's rectangle, from its lower left corner.
    vec2 AnchorMin() const { return anchorMin; }
    vec2 AnchorMax() const { return anchorMax; }
    RectTransform& SetAnchorMin(vec2 value) { return Change(anchorMin, value); }
    RectTransform& SetAnchorMax(vec2 value) { return Change(anchorMax, value); }
    RectTransform& SetAnchors(vec2 min, vec2 max) { return SetAnchorMin(min).SetAnchorMax(max); }
    RectTransform& SetAnchor(vec2 both) { return SetAnchors(both, both); }

    // The object's origin, as a fraction of its own rectangle.
    vec2 Pivot() const { return pivot; }
    RectTransform& SetPivot(vec2 value) { return Change(pivot, value); }

    // From the anchors to the pivot.
    vec2 AnchoredPosition() const { return anchoredPosition; }
    RectTransform& SetAnchoredPosition(vec2 value) { return Change(anchoredPosition, value); }

    // The size less the distance between the anchors.
    vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(vec2 value) { return Change(sizeDelta, value); }

    // From each anchor to its corner.
    vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    RectTransform& SetOffsets(vec2 min, vec2 max);
    RectTransform& SetOffsetMin(vec2 value) { return SetOffsets(value, OffsetMax()); }
    RectTransform& SetOffsetMax(vec2 value) { return SetOffsets(OffsetMin(), value); }
    // Fills the parent, less a margin on every side.
    RectTransform& Stretch(float margin = 0);

    vec2 Size() const;
    RectTransform& SetSize(vec2 value);
    // Around the object's origin, in its own units.
    Box LocalBox() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    // The upright box around the four corners, in world units: pixels, under a canvas.
    Box WorldBox() const { return WorldBox(LocalBox()); }
    Box WorldBox(const Box& local) const;

private:
    friend class SceneObject;

    RectTransform& Change(vec2& field, vec2 value);
    Box ParentBox() const;
    // Where the pivot stands in the parent's space at an anchored position of zero.
    vec2 AnchorPoint() const;

    SceneObject& node;
    vec2 anchorMin{0.5f};
    vec2 anchorMax{0.5f};
    vec2 pivot{0.5f};
    vec2 anchoredPosition{0};
    vec2 sizeDelta{100};
};

}  // namespace mm
