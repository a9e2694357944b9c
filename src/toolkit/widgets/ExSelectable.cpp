/*
 * Sends each change of state to the base class or to the shared transition asset, according to
 * currentMode.
 */
#include "toolkit/widgets/ExSelectable.h"

#include "engine/tween/Tween.h"

namespace mm {

void ExSelectable::OnDisable() {
    Selectable::OnDisable();
    // Transition tweens carry this object as their id, so endless loops stop here too.
    tween::Kill(*this);
}

void ExSelectable::DoStateTransition(State state, bool instant) {
    if (currentMode == Mode::Normal) return Selectable::DoStateTransition(state, instant);
    // The base is not called in Extension mode, so without an asset the state changes with no
    // visible effect.
    if (!Node().IsActiveInHierarchy() || !isActiveTransition || !customTransition) return;
    switch (state) {
        case State::Normal: return customTransition->OnNormal(*this);
        case State::Highlighted: return customTransition->OnHighlighted(*this);
        case State::Pressed: return customTransition->OnPressed(*this);
        case State::Selected: return customTransition->OnSelected(*this);
        case State::Disabled: return customTransition->OnDisabled(*this);
    }
}

}  // namespace mm
