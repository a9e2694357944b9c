#pragma once

#include <vector>

#include "engine/particles/Effect.h"

namespace mm {

struct Particle {
    // In the system's own space, or in the world's for an emitter that says so.
    vec3 position;
    vec3 velocity;
    // Setting it to zero ends the particle.
    float remainingLifetime;
    float startLifetime;
    // Degrees, clockwise.
    float rotation;
    float spin;
    float size;
    Color color;
    // Where it lies between the emitter's two gradients.
    float shade;
};

// Makes and moves the particles of one kind.
class Emitter {
public:
    explicit Emitter(EmitterSettings settings) : settings(std::move(settings)) {}

    EmitterSettings settings;
    // The oldest first.
    std::vector<Particle> particles;

    void Start();
    void Stop() { emitting = false; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    // `toWorld` places new particles that live in the world's space.
    void Simulate(float seconds, const mat4& toWorld);

    // As the particle shows now.
    vec2 SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    // Degrees clockwise, for a particle that is seen to fly that way.
    float TurnOf(const Particle& particle, vec2 seenVelocity) const;

private:
    void Step(float seconds, const mat4& toWorld);
    void Move(float seconds);
    void Emit(int count, const mat4& toWorld);

    bool emitting = false;
    bool needsPrewarm = false;
    // Below zero during the delay.
    float time = 0;
    float nextBurst = 0;
    float owed = 0;
};

}  // namespace mm
