#pragma once

#include "engine/ui/Graphic.h"

namespace mm {

// A window in the UI, at its place in the drawing order, on the models and effects below its Stand.
class ModelView : public Graphic {
public:
    // The point of the stand that is in the middle of the rectangle, and how many of its units fit from the
    // rectangle's bottom to its top.
    vec3 focus{0, 0.8f, 0};
    float viewHeight = 2.2f;
    // Degrees. The view is from the -z side, looking down by `pitch`.
    float pitch = 12;
    float fieldOfView = 20;

    // The parent for what is to be shown. It is on the UI's layer, and so must be whatever is put there.
    SceneObject& Stand();

    void Draw(Painter& painter) const override;

private:
    Ref<SceneObject> stand;
};

}  // namespace mm
