#pragma once

#include "engine/scene/Component.h"

namespace mm {

// Lights every model, along its object's forward direction, from when it is enabled until another one is.
class RPGLighting : public Component {
public:
    Color lightColor = kWhite;
    // The light that bounces back from the ground.
    Color groundColor{0.5f, 0.5f, 0.5f, 1};
    // Multiplies the ground's colour to give that of the shade.
    Color shadowColor{0.5f, 0.5f, 0.5f, 1};
    float shadowStrength = 1;

    void UpdateLighting() const;

protected:
    void OnEnable() override { UpdateLighting(); }
};

// A child of `parent` with the soft daylight, from the upper left of a camera at -z, that the models are
// coloured for.
RPGLighting& AddDaylight(SceneObject& parent);

}  // namespace mm
