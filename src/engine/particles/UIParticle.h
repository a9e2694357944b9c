#pragma once

#include <string_view>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace mm {

// Draws the particle system on its object inside the UI, at its place in the drawing order. The effect's
// lengths are canvas units, and its z is not seen. AddUiEffect makes the two together.
class UIParticle : public Graphic {
public:
    // Canvas units to a unit of the effect.
    float scale = 1;

    ParticleSystem& System() const { return *system; }
    // Starts the effect afresh.
    void Play();
    void Stop() { system->Stop(); }
    // A particle that lives in the world's space is on the pixel that is its position times this.
    float PixelScale() const;

    void Draw(Painter& painter) const override;
    Box Bounds() const override;

private:
    friend class ParticleSystem;
    friend UIParticle& AddUiEffect(SceneObject& object, const Effect& effect);

    void Adopt(ParticleSystem& adopted);
    mat4 ToPixels() const;
    mat4 ToParticleWorld() const;

    Ref<ParticleSystem> system;
};

UIParticle& AddUiEffect(SceneObject& object, const Effect& effect);
// By the key of a file in art/effects.
inline UIParticle& AddUiEffect(SceneObject& object, std::string_view key) {
    return AddUiEffect(object, Effect::Load(key));
}

}  // namespace mm
