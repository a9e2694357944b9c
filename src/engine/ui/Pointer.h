#pragma once

#include "engine/core/Math.h"

// What a component implements to be told of the finger. An event goes to the nearest object, from the one
// that was hit upward, that has live handlers of its kind, and to all of those.
namespace mm {

struct PointerEvent {
    // In pixels.
    vec2 position{0};
    vec2 pressPosition{0};
    vec2 delta{0};  // Since the frame before.
};

// A tap is Enter, Down, Up, Exit, Click. A finger that slides off exits; a drag ends the press with no click.
class IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace mm
