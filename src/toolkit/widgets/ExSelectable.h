#pragma once

#include <memory>

#include "engine/ui/Selectable.h"

namespace mm {

class ExSelectableTransition;

// A selectable that can hand its changes of state to a transition asset.
class ExSelectable : public Selectable {
public:
    enum class Mode { Normal, Extension };

    Mode currentMode = Mode::Normal;
    std::shared_ptr<const ExSelectableTransition> customTransition;
    // False silences the custom transition.
    bool isActiveTransition = true;
    // Skips the click of SimpleTransitions.
    bool OverrideAudio = false;

protected:
    void OnDisable() override;
    void DoStateTransition(State state, bool instant) override;
};

// How selectables show their states. One asset may serve many, and its tweens carry the target as their id.
class ExSelectableTransition {
public:
    virtual ~ExSelectableTransition() = default;

    virtual void OnNormal(ExSelectable& /*target*/) const {}
    virtual void OnHighlighted(ExSelectable& /*target*/) const {}
    virtual void OnPressed(ExSelectable& /*target*/) const {}
    virtual void OnSelected(ExSelectable& /*target*/) const {}
    virtual void OnDisabled(ExSelectable& /*target*/) const {}
};

}  // namespace mm
