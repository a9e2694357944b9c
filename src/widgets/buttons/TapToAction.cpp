/*
 * Shows a tap layer at once, with a fading label or after a delay, and builds the one for
 * continuing.
 */
#include "widgets/buttons/TapToAction.h"

#include "engine/ui/UiTweens.h"
#include "widgets/theme/Ornaments.h"

namespace mm {

void TapToAction::Show(bool interactableValue) {
    SetInteractable(interactableValue);
    Node().SetActive(true);
}

void TapToAction::ShowFade(bool interactableValue) {
    Show(interactableValue);
    auto& label = Node().Child(0).Get<Label>();
    // The fade needs to start from alpha 0; this also replaces any tint of the label with white.
    label.color = {1, 1, 1, 0};
    tween::Fade(label, 1, 0.15f);
}

Task<> TapToAction::DelayShow(float time, bool ignoreTimeScale) {
    // Real seconds still pass while the game's time is slowed or stopped.
    co_await (ignoreTimeScale ? RealSeconds(time) : Seconds(time));
    Show(true);
}

theme::Piece<TapToAction> AddTapToContinue(SceneObject& parent, std::string_view text) {
    auto layer = theme::Group(parent, "Continue").Hidden().Fill();
    auto& button = layer.Add<TapToAction>();
    button.transition = Selectable::Transition::None;
    theme::Breathe(theme::Text(layer, text, theme::kHeading).Pin(at::Bottom, 0, 150));
    return button;
}

}  // namespace mm
