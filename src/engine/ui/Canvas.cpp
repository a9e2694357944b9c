/*
 * Fits root canvases to the screen, works out how many pixels a canvas unit takes, and narrows the
 * UiScope that applies to the objects below. A canvas starts a scope, and groups then fade it or
 * close it to touches. Canvas and scaler look each other up when created, so either may be added
 * first.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

namespace mm {
namespace {

// Never nothing, not even in a collapsed window.
vec2 ScreenSize() {
    return glm::max(vec2(Screen().Size()), 1.0f);
}

}  // namespace

bool Canvas::IsRoot() const {
    return !Node().Parent()->FindInParents<Canvas>();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const auto* scaler = Node().Find<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor() : 1;
    Rect().SetAnchor(at::Center).SetPivot(at::Center);
    Rect().SetSizeDelta(ScreenSize() / scale).SetAnchoredPosition(ScreenSize() / 2.0f);
    if (Node().LocalScale() != vec3(scale)) Node().SetLocalScale(scale);
}

void Canvas::Narrow(UiScope& scope) const {
    // A canvas inside another leaves the scope alone unless it overrides; then order and clip
    // start afresh, while alpha and touch stay as they came.
    if (scope.shown && !overrideSorting) return;
    scope.shown = true;
    scope.sortingOrder = sortingOrder;
    scope.clip = {{0, 0}, ScreenSize()};
}

void Canvas::OnCreate() {
    Shared<Ui>().Register(*this);
    FitToScreen();
}

float CanvasScaler::Match() const {
    const vec2 ratio = ScreenSize() / referenceResolution;
    return matchWidthOrHeight.value_or(ratio.x < ratio.y ? 0.0f : 1.0f);
}

float CanvasScaler::ScaleFactor() const {
    const vec2 ratio = ScreenSize() / referenceResolution;
    // On a 1080 by 2400 screen the default reference gives ratios of 1 and 1.25; Match is 0, so
    // the scale is 1.
    return std::pow(ratio.x, 1 - Match()) * std::pow(ratio.y, Match());
}

void CanvasScaler::OnCreate() {
    if (auto* canvas = Node().Find<Canvas>()) canvas->FitToScreen();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    for (Selectable* selectable : Node().FindAllInChildren<Selectable>())
        selectable->RefreshState();
}

void CanvasGroup::Narrow(UiScope& scope) const {
    scope.alpha *= Clamp01(alpha);
    scope.takesPointer &= blocksRaycasts;
}

}  // namespace mm
