/*
 * Builds effects from JSON and turns away numbers the particle code cannot run with. The described
 * lists name the members, and an effect must have an emitter because ParticleSystem::Particles
 * takes the first one.
 */
#include "engine/particles/Effect.h"

#include "engine/assets/ArtCache.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(EmitterSettings, (),
                      (delay, duration, loop, prewarm, burst, rate, max, shape, at, radius, box, direction,
                       angle, even, worldSpace, life, speed, velocity, gravity, drag, orbit, rotation, spin,
                       sprite, size, aspect, stretch, sizeOverLife, color, color2, colorOverLife,
                       colorOverLife2, additive, facing, occluded, keepLook))
BOOST_DESCRIBE_STRUCT(Effect, (), (realTime, emitters))

void EmitterSettings::Check(const Json& json) const {
    // Emitter::Step moves nextBurst on by the duration, so at zero a looping emitter would never
    // leave that loop.
    json["duration"].Require(duration > 0, "must be above 0");
    json["life"].Require(life.x > 0 && life.y > 0, "must be above 0");
    json["max"].Require(max > 0, "must be above 0");
    json.Require(burst >= 0 && rate >= 0 && (burst > 0 || rate > 0), "needs a burst or a rate");
}

const Effect& Effect::Load(std::string_view key) {
    return LoadArt<Effect>("effects", key);
}

Effect::Effect(const Json& json) {
    Read(json, *this);
    json["emitters"].Require(!emitters.empty(), "needs an emitter");
}

}  // namespace mm
