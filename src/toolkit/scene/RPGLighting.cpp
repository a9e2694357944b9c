/*
 * Copies a component's colours and its object's direction into the shared lighting, replacing what
 * was there. AddDaylight does the reverse, deriving a component's settings from the default
 * lighting.
 */
#include "toolkit/scene/RPGLighting.h"

#include "engine/core/Shared.h"
#include "engine/render/Lighting.h"

namespace mm {

void RPGLighting::UpdateLighting() const {
    Shared<Lighting>() = {.towardsLight = {-Node().Forward(), 0},
                          .lightColor = lightColor,
                          .groundColor = groundColor,
                          .shadowColor = groundColor * shadowColor,
                          .shadowStrength = shadowStrength};
}

RPGLighting& AddDaylight(SceneObject& parent) {
    return Instantiate(parent, "Lighting", [](SceneObject& object) -> RPGLighting& {
        const Lighting daylight;
        // The object faces away from the light, and UpdateLighting negates its forward again.
        object.SetRotation(LookRotation(-daylight.towardsLight));
        auto& lighting = object.Add<RPGLighting>();
        lighting.lightColor = daylight.lightColor;
        lighting.groundColor = daylight.groundColor;
        // UpdateLighting multiplies by the ground colour, so it is divided out here: 0.2 / 0.5 =
        // 0.4, and 0.5 * 0.4 = 0.2.
        lighting.shadowColor = daylight.shadowColor / daylight.groundColor;
        lighting.shadowStrength = daylight.shadowStrength;
        return lighting;
    });
}

}  // namespace mm
