#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

// The first scene: the title picture, and the reason if the game cannot start.
void BuildBootScene(SceneObject& scene);

}  // namespace mm
