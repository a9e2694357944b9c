/*
 * Runs an effect's emitters as one and draws their particles as quads, turned to the camera or
 * laid on the ground. Play starts the emitters, Animate steps them until none is alive, and Draw
 * shows what they hold. The emitters have their own copies of the settings, so the setters change
 * this system and not the loaded effect. Once a UIParticle has adopted the system, Draw does
 * nothing here and that graphic supplies the matrix for emission.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/RenderPass.h"

namespace mm {
namespace {

// Over the ground, its paint and its shadows.
constexpr float kGroundLift = 0.05f;

}  // namespace

ParticleSystem::ParticleSystem(const Effect& effect)
    : realTime(effect.realTime), emitters(effect.emitters.begin(), effect.emitters.end()) {}

void ParticleSystem::Play() {
    playing = true;
    for (Emitter& emitter : emitters)
        emitter.Start();
}

void ParticleSystem::Stop() {
    for (Emitter& emitter : emitters)
        emitter.Stop();
}

void ParticleSystem::Clear() {
    for (Emitter& emitter : emitters)
        emitter.particles.clear();
}

// Colours are picked at birth, so living particles keep theirs. Leaving out the second colour also
// removes the one the effect had.
void ParticleSystem::SetStartColor(Color color, std::optional<Color> other) {
    for (Emitter& emitter : emitters) {
        if (emitter.settings.keepLook) continue;
        emitter.settings.color = color;
        emitter.settings.color2 = other;
    }
}

// Gradients are read at drawing, so this recolours living particles too.
void ParticleSystem::SetColorOverLifetime(const Gradient& gradient, const std::optional<Gradient>& other) {
    for (Emitter& emitter : emitters) {
        if (emitter.settings.keepLook) continue;
        emitter.settings.colorOverLife = gradient;
        emitter.settings.colorOverLife2 = other;
    }
}

void ParticleSystem::SetSprite(Sprite sprite) {
    for (Emitter& emitter : emitters)
        if (!emitter.settings.keepLook) emitter.settings.sprite = sprite;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

// Clears playing itself, so Animate does not raise stopped for an effect that is cut off.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
    playing = false;
}

void ParticleSystem::Animate() {
    if (!playing) return;
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed;
    const mat4 toWorld = graphic ? graphic->ToParticleWorld() : Node().WorldMatrix();
    playing = false;
    for (Emitter& emitter : emitters) {
        emitter.Simulate(seconds, toWorld);
        playing = playing || emitter.IsAlive();
    }
    // Raised after the loop, so that a Play from a handler is not overwritten by it.
    if (!playing) stopped.Raise();
}

void ParticleSystem::Draw(RenderPass& pass) const {
    if (graphic || !playing) return;
    for (const Emitter& emitter : emitters)
        DrawEmitter(pass, emitter, emitter.settings.worldSpace ? pass.FromWorld() : pass.MatrixOf(Node()));
}

void ParticleSystem::DrawEmitter(RenderPass& pass, const Emitter& emitter, const mat4& space) {
    const EmitterSettings& settings = emitter.settings;
    const bool liesFlat = settings.facing == ParticleFacing::Ground;
    const vec3 right = liesFlat ? kRight : pass.View().rotation * kRight;
    const vec3 up = liesFlat ? kForward : pass.View().rotation * kUp;
    const vec3 lift = liesFlat ? kUp * kGroundLift : vec3(0);
    const float scale = LargestScale(space);
    for (const Particle& particle : emitter.particles) {
        // Measures the flight along the quad's own axes, so the picture points the way it is seen
        // to fly.
        const vec3 velocity = space * vec4(particle.velocity, 0);
        const float turn =
            glm::radians(emitter.TurnOf(particle, {glm::dot(velocity, right), glm::dot(velocity, up)}));
        const vec2 size = emitter.SizeOf(particle) * scale;
        // These turn both axes clockwise: at 90 degrees the side points to -up and the top to
        // right.
        const float sine = std::sin(turn), cosine = std::cos(turn);
        pass.AddQuad(AtlasTexture(), settings.sprite.Uv(), vec3(space * vec4(particle.position, 1)) + lift,
                     (right * cosine - up * sine) * size.x, (right * sine + up * cosine) * size.y,
                     Premultiplied(emitter.ColorOf(particle), settings.additive),
                     liesFlat || settings.occluded);
    }
}

}  // namespace mm
