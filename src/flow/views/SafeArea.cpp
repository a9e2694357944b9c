/*
 * Turns a rectangle in pixels into anchors, which are shares of the screen from 0 to 1, and pushes
 * the ignored sides out to the edge.
 */
#include "flow/views/SafeArea.h"

#include "engine/device/Devices.h"

namespace mm {

void SafeArea::ApplySafeArea(RectTransform& panel, Box safeArea, SafeAreaIgnore ignore) {
    using enum SafeAreaIgnore;
    // The panel keeps the anchors it already has.
    if (ignore == ALL) return;
    vec2 min = safeArea.min / vec2(Screen().Size());
    vec2 max = safeArea.max / vec2(Screen().Size());
    if (ignore == HEIGHT || ignore == BOTTOM) min.y = 0;
    if (ignore == HEIGHT || ignore == TOP) max.y = 1;
    if (ignore == WIDTH || ignore == LEFT) min.x = 0;
    if (ignore == WIDTH || ignore == RIGHT) max.x = 1;
    panel.SetAnchors(min, max);
}

}  // namespace mm
