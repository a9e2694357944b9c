#pragma once

#include <string_view>

#include "engine/task/Task.h"
#include "widgets/theme/Piece.h"

namespace mm {

// A layer over the whole screen that the player taps to go on. Its first child holds its label.
class TapToAction final : public ExButton {
public:
    void Show(bool interactableValue);
    // The label also fades in.
    void ShowFade(bool interactableValue);
    Task<> DelayShow(float time, bool ignoreTimeScale);
    void Hide() { Node().SetActive(false); }
};

// A layer named "Continue" that fills `parent`, hidden until it is shown. It covers the controls that were
// made before it.
theme::Piece<TapToAction> AddTapToContinue(SceneObject& parent, std::string_view text = "Tap to continue");

}  // namespace mm
