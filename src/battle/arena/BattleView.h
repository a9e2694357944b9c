#pragma once

#include "engine/render/Camera.h"

// How the battle is seen. The arenas are built for this view: units fight along the x axis around the origin,
// on y = 0, and the camera looks down on them from the -z side.
namespace mm::battleview {

inline constexpr vec3 kPosition{0, 10.86f, -16.91f};
inline constexpr vec3 kAngles{27, 0, 0};
// From the camera to the plane of the fight.
inline constexpr float kDistance = 20;
// Together these show 5.7 units across and 9.5 in height at the least.
inline constexpr float kFieldOfView = 26.7f;
inline constexpr float kDesignAspect = 0.6f;

// Gives the camera and its object that view.
inline void Apply(Camera& camera) {
    camera.Node().SetLocalPosition(kPosition).SetLocalRotation(Euler(kAngles));
    camera.fieldOfView = kFieldOfView;
    camera.designAspect = kDesignAspect;
}

}  // namespace mm::battleview
