/*
 * Bends the flight of a particle effect toward a target and reports the arrivals. Each frame
 * ParticleHoming turns the living particles by a limited angle and, if told to, ends and counts
 * those that reach the target. After enough arrivals it waits, destroys its object's parent and
 * raises onEnd. AttractorParticle places the target, starts the effect and passes both events on
 * to its callbacks.
 */
#include "widgets/particles/AttractorParticle.h"

#include "engine/core/Time.h"

namespace mm {

// With x before y, atan2 measures from straight up: (1, 0) gives 90, and (-1, 0) gives -90 + 360 =
// 270.
float ParticleHoming::Angle(vec2 vector) {
    return glm::degrees(std::atan2(vector.x, vector.y)) + (vector.x < 0 ? 360.0f : 0.0f);
}

void ParticleHoming::OnStart() {
    uiParticle = Node().Get<UIParticle>();
    needParticlesCount = presetParticlesCount;
}

void ParticleHoming::Update() {
    if (timeWaitEnd) {
        if (Time::Now() < *timeWaitEnd) return;
        timeWaitEnd.reset();
        Node().Parent()->Destroy();
        onEnd.Raise();
        return;
    }
    if (!target) return;

    ParticleSystem& system = uiParticle->System();
    const vec2 goal = vec2(target->Position()) / uiParticle->PixelScale();
    for (Particle& particle : system.Particles()) {
        if (particle.remainingLifetime <= 0) continue;
        const vec2 toTarget = goal - vec2(particle.position);
        Steer(particle, toTarget);
        const float step = glm::length(particle.velocity) * Time::RealDelta() * system.simulationSpeed;
        // A particle that is within one frame's travel counts as arrived, since it could otherwise
        // overshoot and have to turn back.
        if (killOnReachTarget && glm::length(toTarget) <= step) Arrive(particle);
    }
}

void ParticleHoming::Steer(Particle& particle, vec2 toTarget) const {
    const float lifeLeft = particle.remainingLifetime / particle.startLifetime;
    const float allowed =
        rotationSpeed * rotateSpeedChangeOverLifeTime.Evaluate(lifeLeft) * Time::RealDelta();
    const float heading = Angle(particle.velocity);
    // The remainder is the shorter way round: from a heading of 350 to 10 it turns -340 into 20.
    const float wanted = std::remainder(Angle(toTarget) - heading, 360.0f);
    const float turned = glm::radians(heading + std::clamp(wanted, -allowed, allowed));
    particle.velocity = vec3(std::sin(turned), std::cos(turned), 0) * glm::length(particle.velocity);
    if (rotateAlongVelocity) particle.rotation = Angle(particle.velocity) + offsetRotation;
}

void ParticleHoming::Arrive(Particle& particle) {
    particle.remainingLifetime = 0;
    // From the next frame on, Update only waits, so particles still in flight are neither steered
    // nor counted.
    if (--needParticlesCount <= 0) timeWaitEnd = Time::Now() + timeEnd;
    onReachTargetEvent.Raise();
}

void AttractorParticle::Play(vec3 position, Callback onHoming, Callback onEnd) {
    target->SetPosition(position);
    ps->Play();
    onHomingAction = std::move(onHoming);
    onEndAction = std::move(onEnd);
}

void AttractorParticle::Play(const SceneObject& targetHoming, Callback onHoming, Callback onEnd) {
    Play(targetHoming.Position(), std::move(onHoming), std::move(onEnd));
}

void AttractorParticle::OnReachTarget() {
    if (onHomingAction) onHomingAction();
}

void AttractorParticle::OnEnd() {
    if (onEndAction) onEndAction();
}

}  // namespace mm
