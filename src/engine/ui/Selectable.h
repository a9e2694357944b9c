#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"

namespace mm {

// A control that shows the finger's state. Its touch area is its object's rectangle, drawn or not.
// A subclass that overrides OnEnable or OnDisable calls the base's.
class Selectable : public UiComponent, public IPointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint, SpriteSwap };

    template <class Look>
    struct Looks {
        Look normal, highlighted, pressed, selected, disabled;
    };

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    Looks<Color> tints{kWhite, Rgb(0xf5f5f5), Rgb(0xc8c8c8), Rgb(0xf5f5f5), Rgb(0xc8c8c8, 0.5f)};
    // They override the sprite of a target that is an image.
    Looks<Sprite> sprites;

    // False also within a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    void SetSelected(bool value);
    State CurrentState() const;
    // Shows the current state if another one is shown.
    void RefreshState();

    // Activates the control without a finger.
    virtual void OnSubmit() {}

    bool TakesPointer() const override { return true; }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void Show(State state, bool instant);
    virtual void DoStateTransition(State state, bool instant);

private:
    void Change(bool& flag, bool value);

    State shown = State::Normal;
    bool interactable = true;
    bool selected = false;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace mm
