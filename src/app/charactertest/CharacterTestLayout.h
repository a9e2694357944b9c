#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

// The scene of content/character_test.json, with a button for each of its actions.
void BuildCharacterTestScene(SceneObject& scene);

}  // namespace mm
