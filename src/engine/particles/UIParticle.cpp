/*
 * Paints a particle system through the UI's painter instead of a camera. Adopt links the two both
 * ways: from then on the system's Animate asks this graphic where to emit, and its own Draw stays
 * idle. Playing, stopping and drawing all need that link.
 */
#include "engine/particles/UIParticle.h"

#include "engine/device/Devices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace mm {
namespace {

mat4 Scaling(vec3 scale) {
    return Compose(vec3(0), kNoRotation, scale);
}

}  // namespace

UIParticle& AddUiEffect(SceneObject& object, const Effect& effect) {
    auto& graphic = object.Add<UIParticle>();
    graphic.Adopt(object.Add<ParticleSystem>(effect));
    return graphic;
}

void UIParticle::Adopt(ParticleSystem& adopted) {
    system = adopted;
    adopted.graphic = this;
}

void UIParticle::Play() {
    system->Clear();
    system->Play();
}

float UIParticle::PixelScale() const {
    // That of the root canvas alone: a popup that grows or shrinks must not move particles that have left it.
    const Canvas* root = nullptr;
    // The walk goes on to the top, so the last canvas found is the outermost.
    for (const SceneObject* object = &Node(); object; object = object->Parent())
        if (const Canvas* canvas = object->Find<Canvas>()) root = canvas;
    return scale * (root ? root->ScaleFactor() : 1);
}

mat4 UIParticle::ToPixels() const {
    return Node().WorldMatrix() * Scaling({scale, scale, 0});
}

mat4 UIParticle::ToParticleWorld() const {
    // Undoes the factor that Draw puts back for world particles: with a PixelScale of 2, pixel 300
    // is kept as 150.
    return Scaling(vec3(1 / PixelScale())) * ToPixels();
}

void UIParticle::Draw(Painter& painter) const {
    for (const Emitter& emitter : system->emitters) {
        if (emitter.particles.empty()) continue;
        const mat4 space = emitter.settings.worldSpace ? Scaling(vec3(PixelScale())) : ToPixels();
        Painter brush(painter.List(), Painter::Frame::OnCanvas(space), {}, painter.Scope());
        brush.additive = emitter.settings.additive;
        for (const Particle& particle : emitter.particles)
            brush.Turned(emitter.settings.sprite, particle.position, emitter.SizeOf(particle),
                         -emitter.TurnOf(particle, particle.velocity),
                         emitter.ColorOf(particle) * ShownColor());
    }
}

Box UIParticle::Bounds() const {
    // Particles may fly beyond the object's own rectangle, so the whole screen is claimed.
    return {vec2(0), Screen().Size()};
}

}  // namespace mm
