#include "minigame/BoardLighting.h"

#include "engine/core/Shared.h"

namespace mm {
namespace {

// From the upper left of the screen.
constexpr vec4 kTowardsLight{-0.42f, 0.56f, -0.71f, 0};
// The cosine of the angle between the viewer and the board at which the light begins to change.
constexpr float kFirstFacing = 0.75f;

}  // namespace

void BoardLighting::OnEnable() {
    outside = Shared<Lighting>();
}

void BoardLighting::OnDisable() {
    Shared<Lighting>() = outside;
}

void BoardLighting::LateUpdate() {
    const float share = glm::smoothstep(kFirstFacing, 1.0f, glm::dot(viewer->Forward(), Node().Forward()));
    const Lighting daylight;
    Shared<Lighting>() = {
        .towardsLight = Lerp(outside.towardsLight, Node().WorldMatrix() * kTowardsLight, share),
        .lightColor = Lerp(outside.lightColor, daylight.lightColor, share),
        .groundColor = Lerp(outside.groundColor, daylight.lightColor, share),
        .shadowColor = Lerp(outside.shadowColor, daylight.shadowColor, share),
        .shadowStrength = Lerp(outside.shadowStrength, daylight.shadowStrength, share),
    };
}

}  // namespace mm
