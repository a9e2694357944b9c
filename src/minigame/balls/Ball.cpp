/*
 * Carries one pooled ball through its uses: ActiveBall starts it, SetBounce throws it on, and
 * Release hides it until the next. Layers decide what it meets, and two kinds of nudge act on it
 * while it is slow.
 */
#include "minigame/balls/Ball.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

// Falls from 1 to 0 over the span. An empty span never fades.
float Strength(vec2 span, float time) {
    return span.x == span.y ? 1 : 1 - Clamp01((time - span.x) / (span.y - span.x));
}

}  // namespace

Ball::Ball(Rigidbody& body)
    : body(body), instanceId(body.InstanceId()), addSpeedDirection(Random::Range(0, 2) == 0 ? 1 : -1) {}

void Ball::ActiveBall(vec3 position, vec3 velocity, LayerMask includeLayer, float originScale) {
    scale = originScale;
    body->SetScale(scale);
    body->SetIncludeLayers(includeLayer);
    // Placed before it is activated, so it does not show up where it last lay.
    body->Node().SetPosition(position).SetActive(true);
    body->SetVelocity(velocity);
}

void Ball::Release() {
    body->Node().SetActive(false);
    // SetBounce shuts out every layer but the border, which must not last into the ball's next
    // use.
    ReleaseExcludeLayer();
}

LayerMask Ball::IgnoreLayer(int layer) {
    body->SetIncludeLayers(body->IncludeLayers() ^ LayerBit(layer));
    return body->IncludeLayers();
}

void Ball::ReleaseExcludeLayer() {
    body->SetExcludeLayers(0);
}

void Ball::SetBounce(int layerBlock, vec3 force, int borderLayer, LayerMask blockMask) {
    // The toggle takes the layer out only if blockMask holds it; otherwise it would add it.
    body->SetIncludeLayers(blockMask ^ LayerBit(layerBlock));
    body->SetExcludeLayers(~LayerBit(borderLayer));
    body->SetVelocity(vec3(0));
    body->AddForce(force);
}

void Ball::UpdateGraphic(float scaleUp, float maxScale) {
    if (scale >= maxScale) return;
    scale = std::clamp(scale + scaleUp, 0.0f, maxScale);
    body->SetScale(scale);
}

void Ball::AddForceIfVelocitySlow(bool isZero, const InGameConfig& config) {
    timeAddZero += Time::Delta();
    if (isZero) {
        // Nothing clears changeDirection, so a ball turns its nudge around once in its life, not
        // once a use.
        if (timeAddZero >= config.timeChangeDirection && !std::exchange(changeDirection, true))
            addSpeedDirection = -addSpeedDirection;
        const vec3 nudge = config.slowSpeedAdd * vec3(addSpeedDirection, 1, 1);
        body->AddVelocity(nudge * Strength(config.timeAdd, timeAddZero));
    } else {
        const vec3 velocity = body->Velocity();
        // A ball that moves up the board loses its z speed in full at strength 1: a speed of 0.1
        // gets a nudge of -0.1.
        const float sideways = velocity.x > 0 ? -1 : config.slowSpeedMul;
        const vec3 nudge{config.slowSpeedAdd.x, velocity.y, velocity.z * sideways};
        body->AddVelocity(nudge * Strength(config.timeMul, timeAddZero));
    }
}

}  // namespace mm
