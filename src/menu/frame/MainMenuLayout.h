#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

// What the frame takes from the top and the bottom of the safe view. A page fills the rest, and may reach
// under both with negative margins.
inline constexpr float kMenuHeaderHeight = 160;
inline constexpr float kMenuTabBarHeight = 180;

// The scene of MainMenuElement.
void BuildMainMenu(SceneObject& scene);

}  // namespace mm
