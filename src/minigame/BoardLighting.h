#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace mm {

// Gives the board, which lies flat, a daylight of its own. The light comes over as the viewer turns to face
// the board, and the scene gets its own back when the viewer turns away.
class BoardLighting : public Component {
public:
    Ref<SceneObject> viewer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Lighting outside;
};

}  // namespace mm
