/*
 * Keeps the flags behind a control's look and redraws only when the state they add up to changes.
 * Pointer events and setters go through Change, which stores a flag and calls RefreshState; that
 * compares CurrentState with `shown` and calls Show on a difference. A canvas group's change sets
 * no flag here, so it is seen at the next RefreshState or when the control is enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace mm {
namespace {

// The state serves as an index, so the array must keep the order of the State enum.
template <class Look>
Look LookOf(const Selectable::Looks<Look>& looks, Selectable::State state) {
    const auto& [normal, highlighted, pressed, selected, disabled] = looks;
    return std::array{normal, highlighted, pressed, selected, disabled}[static_cast<size_t>(state)];
}

}  // namespace

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Node(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && !group->IsInteractable()) return false;
    return interactable;
}

void Selectable::SetInteractable(bool value) {
    Change(interactable, value);
}

void Selectable::SetSelected(bool value) {
    Change(selected, value);
}

// The order of the tests is the priority: disabled hides all else, and a selected control under
// the finger shows as highlighted.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed && hovered) return State::Pressed;
    if (hovered) return State::Highlighted;
    return selected ? State::Selected : State::Normal;
}

void Selectable::RefreshState() {
    // A control that wakes under a resting finger has not been pressed.
    pressed = pressed && IsInteractable();
    // A control that is not live is left alone; OnEnable shows its state when it wakes.
    if (IsLive() && CurrentState() != shown) Show(CurrentState(), false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    Change(hovered, true);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    Change(pressed, true);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    Change(pressed, false);
}

// Both flags fall before the one refresh. A finger that slides back on gets Enter but no new Down,
// so it highlights without pressing.
void Selectable::OnPointerExit(const PointerEvent&) {
    pressed = false;
    Change(hovered, false);
}

void Selectable::OnEnable() {
    Show(CurrentState(), true);
}

void Selectable::OnDisable() {
    hovered = pressed = false;
}

void Selectable::Show(State state, bool instant) {
    shown = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(State state, bool /*instant*/) {
    if (!targetGraphic) return;
    if (transition == Transition::ColorTint) targetGraphic->tint = LookOf(tints, state);
    if (const auto image = targetGraphic.As<Image>(); image && transition == Transition::SpriteSwap)
        image->overrideSprite = LookOf(sprites, state);
}

void Selectable::Change(bool& flag, bool value) {
    flag = value;
    RefreshState();
}

}  // namespace mm
