#pragma once

#include "menu/blessings/BlessingsButton.h"
#include "widgets/theme/Piece.h"

namespace mm {

theme::Piece<BlessingsButton> AddBlessingsButton(SceneObject& parent);
// The template of PopupPowerUpsElement.
void BuildPopupBlessings(SceneObject& root);

}  // namespace mm
