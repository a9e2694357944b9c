#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiComponent.h"

namespace mm {

// A window on a larger child, which the finger and the wheel move along one axis. The content glides on
// after a drag and springs back from beyond its ends, both in real time. Content that fits rests at the top
// or the left. The view masks what is outside it.
class ScrollView final : public UiComponent, public IDragHandler {
public:
    Ref<RectTransform> content;
    Axis axis = kVertical;
    bool inertia = true;

    // With the normalised position on both axes, in every frame in which the content has moved.
    Event<vec2> onValueChanged;
    // A turn of the wheel raises both, as a short drag would.
    Event<> onBeginDrag;
    Event<> onEndDrag;

    // 0 shows the content's bottom or left end, 1 its top or right end.
    float NormalizedPosition() const;
    // Lays the content out first, and stops its glide.
    void SetNormalizedPosition(float value);
    void StopMovement() { velocity = 0; }

    void Narrow(UiScope& scope) const override;
    bool TakesPointer() const override { return true; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float seconds);

    // The offset is how far the content is scrolled from its top or left end: 0 to Range().
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, Range()); }
    float OffsetAt(vec2 pixel) const;

    bool dragging = false;
    float grip = 0;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace mm
