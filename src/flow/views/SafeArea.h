#pragma once

#include "engine/scene/RectTransform.h"

namespace mm {

// The sides on which a panel reaches the screen's edge all the same.
enum class SafeAreaIgnore { NONE, HEIGHT, WIDTH, TOP, BOTTOM, LEFT, RIGHT, ALL };

namespace SafeArea {

// Anchors a panel of a full-screen parent to a rectangle given in pixels.
void ApplySafeArea(RectTransform& panel, Box safeArea, SafeAreaIgnore ignore);

}  // namespace SafeArea
}  // namespace mm
