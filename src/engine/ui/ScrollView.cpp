/*
 * Scrolls by turning finger and wheel movement into one number, the offset, which Offset reads
 * back from the content's place and SetOffset writes by moving its anchored position. A drag sets
 * the offset directly, while LateUpdate measures the finger's speed; after the drag LateUpdate
 * hands over to Glide, which spends that speed. LateUpdate also compares the offset with the last
 * one seen, so a move from any source is reported there.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace mm {
namespace {

constexpr float kUnitsPerNotch = 160;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.1f;
// How soft the pull beyond an end is.
constexpr float kRubber = 0.55f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2;
constexpr float kSpringBack = 14;
constexpr float kBrakeBeyondEnd = 25;
// A finger that rests before lifting loses its speed: after 0.2 seconds e^-4, about 2%, is left.
constexpr float kForgetFingerSpeed = 20;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float scrolled = Range() > 0 ? Offset() / Range() : 0;
    return axis == kHorizontal ? scrolled : 1 - scrolled;
}

void ScrollView::SetNormalizedPosition(float value) {
    // Range depends on the content's size, so the layout must be current first. With a vertical
    // range of 800, a value of 0.25 gives an offset of 600.
    RebuildLayout(Node());
    SetOffset(Range() * (axis == kHorizontal ? value : 1 - value));
    StopMovement();
}

void ScrollView::Narrow(UiScope& scope) const {
    scope.clip = scope.clip.Intersect(Rect().WorldBox());
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    dragging = true;
    // Measured from where the finger is now, not where it pressed, so the content does not jump by
    // the drag threshold.
    grip = Offset() - OffsetAt(pointer.position);
    StopMovement();
    onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!dragging) return;
    const float wanted = grip + OffsetAt(pointer.position);
    const float beyond = Overshoot(wanted);
    const float window = std::max(1.0f, Rect().Size()[axis]);
    // Within the ends `beyond` is 0 and the content follows exactly. Past them the pull flattens
    // out and stays below one window length: in a window of 1000, a pull of 1000 shows as 550 /
    // 1.55, about 355.
    SetOffset(wanted - beyond + beyond * kRubber / (1 + std::abs(beyond) * kRubber / window));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!inertia) StopMovement();
    onEndDrag.Raise();
}

void ScrollView::OnWheel(float notches) {
    if (dragging) return;
    onBeginDrag.Raise();
    const float wanted = Offset() - notches * kUnitsPerNotch;
    // The wheel stops hard at the ends, with no rubber.
    SetOffset(wanted - Overshoot(wanted));
    StopMovement();
    onEndDrag.Raise();
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging)
        velocity = Lerp((Offset() - lastOffset) / seconds, velocity, std::exp(-kForgetFingerSpeed * seconds));
    else
        Glide(seconds);

    if (std::exchange(lastOffset, Offset()) == Offset()) return;
    vec2 position{0};
    position[axis] = NormalizedPosition();
    onValueChanged.Raise(position);
}

void ScrollView::Glide(float seconds) {
    const float beyond = Overshoot(Offset());
    if (velocity == 0 && std::abs(beyond) < kRestDistance) return;
    velocity *= std::exp(-(beyond == 0 ? kFriction : kBrakeBeyondEnd) * seconds);
    if (std::abs(velocity) < kRestSpeed) StopMovement();
    // The exponential closes the same share of the gap per second at any frame rate; at 60 frames
    // a second that is about 21% a frame.
    SetOffset(Offset() + velocity * seconds - beyond * (1 - std::exp(-kSpringBack * seconds)));
}

float ScrollView::Offset() const {
    const vec3 origin = content->Node().LocalPosition();
    const Box inner = content->LocalBox(), window = Rect().LocalBox();
    return axis == kHorizontal ? window.min.x - (origin.x + inner.min.x)
                               : origin.y + inner.max.y - window.max.y;
}

void ScrollView::SetOffset(float offset) {
    // A growing offset moves the content left or up.
    const vec2 forward = axis == kHorizontal ? vec2(-1, 0) : vec2(0, 1);
    content->SetAnchoredPosition(content->AnchoredPosition() + forward * (offset - Offset()));
}

float ScrollView::Range() const {
    return std::max(0.0f, (content->Size() - Rect().Size())[axis]);
}

float ScrollView::OffsetAt(vec2 pixel) const {
    const vec3 local = Node().InverseTransformPoint({pixel, 0});
    return axis == kHorizontal ? -local.x : local.y;
}

}  // namespace mm
