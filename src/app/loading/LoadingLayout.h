#pragma once

#include "engine/scene/SceneObject.h"

namespace mm {

// The sky, the logo and the picture, over the whole of `parent`.
void BuildTitlePicture(SceneObject& parent);
// The loading controller with its shield and its four overlays.
void BuildLoadingOverlays(SceneObject& root);
// The content of GameLoadingElement.
void BuildLoadingElement(SceneObject& root);

}  // namespace mm
