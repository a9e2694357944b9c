#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

// What lasts from the boot to the end of the launch.
void BuildManagersScene(SceneObject& scene);

}  // namespace mm
