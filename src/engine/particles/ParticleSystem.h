#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/render/Renderer.h"

namespace mm {

class UIParticle;

// Plays an effect at its object. Disabling it ends every particle, so switching the object off and on starts
// the effect anew. For the UI see UIParticle.
class ParticleSystem : public Renderer {
public:
    // By the key of a file in art/effects.
    explicit ParticleSystem(std::string_view key) : ParticleSystem(Effect::Load(key)) {}
    explicit ParticleSystem(const Effect& effect);

    bool playOnEnable = true;
    // Runs whatever the game's time scale.
    bool realTime;
    float simulationSpeed = 1;
    // Raised when nothing more will be emitted and the last particle has ended.
    Event<> stopped;

    // Starts over; particles that are alive fly on. The first appear later in the frame, wherever the object
    // is by then.
    void Play();
    // Stops emitting.
    void Stop();
    // Ends every particle.
    void Clear();
    bool IsPlaying() const { return playing; }

    // These leave out the emitters that keep their look. With two values, each particle picks one between
    // them.
    void SetStartColor(Color color, std::optional<Color> other = std::nullopt);
    void SetColorOverLifetime(const Gradient& gradient, const std::optional<Gradient>& other = std::nullopt);
    void SetSprite(Sprite sprite);

    // The live particles of the first emitter, to read and to change.
    std::span<Particle> Particles() { return emitters.front().particles; }
    std::span<Emitter> Emitters() { return emitters; }

    void Draw(RenderPass& pass) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIParticle;

    void Animate() override;
    static void DrawEmitter(RenderPass& pass, const Emitter& emitter, const mat4& space);

    std::vector<Emitter> emitters;
    bool playing = false;
    // Set when the system is drawn by the UI and not by a camera.
    Ref<UIParticle> graphic;
};

}  // namespace mm
