/*
 * Emits the particles of one emitter, moves them and works out how they look. Start sets the clock
 * and Simulate drives it; each step moves the living particles before it emits, so a newborn is
 * not moved in the step that makes it. Stop ends emission only. Size, turn and colour are worked
 * out when asked for, from age and velocity.
 */
#include "engine/particles/Emitter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Shared.h"
#include "engine/render/Noise.h"

namespace mm {
namespace {

constexpr float kPrewarmStep = 0.1f;

float Age(const Particle& particle) {
    return 1 - particle.remainingLifetime / particle.startLifetime;
}

// `round` is the share of a full turn about the shape's axis.
vec3 Heading(const EmitterSettings& settings, float round, Noise& noise) {
    const vec2 out{std::sin(2 * kPi * round), std::cos(2 * kPi * round)};
    // Picks the cosine and not the angle, which spreads headings evenly over the cap instead of
    // crowding them round the axis. At 180 degrees the cosine runs from -1 to 1, the whole sphere.
    const auto within = [&](float degrees) {
        const float along = noise.Range(std::cos(glm::radians(degrees)), 1);
        return vec3(out * std::sqrt(1 - along * along), along);
    };
    switch (settings.shape) {
        case EmitterShape::Circle: return {out, 0};
        case EmitterShape::Ground: return {out.x, 0, out.y};
        case EmitterShape::Cone: return LookRotation(settings.direction) * within(settings.angle);
        case EmitterShape::Box: return Normalized(settings.direction);
        case EmitterShape::Sphere: break;
    }
    return within(180);
}

}  // namespace

void Emitter::Start() {
    emitting = true;
    needsPrewarm = settings.prewarm;
    time = -settings.delay;
    nextBurst = 0;
    owed = 0;
}

void Emitter::Simulate(float seconds, const mat4& toWorld) {
    // Covers the longest life in advance: with life.y at 0.25 that is three steps, 0.3 seconds.
    // The delay is used up in them too.
    if (std::exchange(needsPrewarm, false))
        for (float warmed = 0; warmed < settings.life.y; warmed += kPrewarmStep)
            Step(kPrewarmStep, toWorld);
    Step(seconds, toWorld);
}

void Emitter::Step(float seconds, const mat4& toWorld) {
    Move(seconds);
    if (!emitting) return;
    const float end = settings.loop ? INFINITY : settings.duration;
    const float before = std::exchange(time, time + seconds);
    // Catches up on each burst the step has passed: a loop of 1 second and a first step from 0 to
    // 2.5 give bursts at 0, 1 and 2. Without a loop only the one at 0 comes before the end.
    for (; nextBurst <= time && nextBurst < end; nextBurst += settings.duration)
        Emit(settings.burst, toWorld);
    // Only time between 0 and the end counts, and the fraction is carried over: at rate 10, steps
    // of 0.04 owe 0.4, 0.8, then 1.2, which emits one and keeps 0.2.
    owed += settings.rate * (std::clamp(time, 0.0f, end) - std::clamp(before, 0.0f, end));
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(ToInt(whole), toWorld);

    // A burst with no rate is over as soon as the delay is.
    emitting = settings.loop || time < (settings.rate > 0 ? end : 0);
    if (settings.loop && time >= settings.duration) {
        time -= settings.duration;
        nextBurst -= settings.duration;
    }
}

void Emitter::Move(float seconds) {
    // Exponential decay makes the loss the same however the time is cut into frames.
    const float kept = std::exp(-settings.drag * seconds);
    const vec3 axis = settings.shape == EmitterShape::Circle ? kForward : kUp;
    const quat swirl = AngleAxis(settings.orbit * seconds, axis);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * kept - kUp * settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (settings.orbit != 0) particle.position = settings.at + swirl * (particle.position - settings.at);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void Emitter::Emit(int count, const mat4& toWorld) {
    count = std::min(count, settings.max - static_cast<int>(particles.size()));
    if (count <= 0) return;
    Noise& noise = Shared<CosmeticNoise>();
    const auto pick = [&](vec2 range) { return noise.Range(range.x, range.y); };
    const mat4 space = settings.worldSpace ? toWorld : mat4(1);
    const float firstRound = noise.Value();
    for (int i = 0; i < count; ++i) {
        // With four even particles and a first round of 0.1, they take 0.1, 0.35, 0.6 and 0.85.
        const float round =
            settings.even ? firstRound + static_cast<float>(i) / static_cast<float>(count) : noise.Value();
        const vec3 heading = Heading(settings, round, noise);
        const vec3 place = settings.at + noise.Within(settings.box / 2.0f);
        const float life = pick(settings.life);
        // The 0 in w keeps the emitter's place out of the velocity. Size takes on the scale of the
        // x axis here, since a world particle leaves the emitter's matrix behind at birth.
        particles.push_back({
            .position = space * vec4(place + heading * pick(settings.radius), 1),
            .velocity = space * vec4(heading * pick(settings.speed) + settings.velocity, 0),
            .remainingLifetime = life,
            .startLifetime = life,
            .rotation = pick(settings.rotation),
            .spin = pick(settings.spin),
            .size = pick(settings.size) * glm::length(vec3(space[0])),
            .color = Lerp(settings.color, settings.color2.value_or(settings.color), noise.Value()),
            .shade = noise.Value(),
        });
    }
}

vec2 Emitter::SizeOf(const Particle& particle) const {
    const float size = particle.size * Evaluate(settings.sizeOverLife, Age(particle));
    return size * vec2(settings.aspect, 1 + settings.stretch * glm::length(particle.velocity));
}

float Emitter::TurnOf(const Particle& particle, vec2 seenVelocity) const {
    if (settings.facing != ParticleFacing::Velocity) return particle.rotation;
    // With x first, atan2 counts clockwise from up: (1, 0) gives 90.
    return particle.rotation + glm::degrees(std::atan2(seenVelocity.x, seenVelocity.y));
}

Color Emitter::ColorOf(const Particle& particle) const {
    const Color color = Evaluate(settings.colorOverLife, Age(particle));
    if (!settings.colorOverLife2) return particle.color * color;
    return particle.color * Lerp(color, Evaluate(*settings.colorOverLife2, Age(particle)), particle.shade);
}

}  // namespace mm
