/*
 * Builds the flat canvases and particle effects that the ball drop's pieces carry, and sets an
 * effect off from an event that names a place.
 */
#include "minigame/Dressing.h"

#include "engine/render/WorldCanvas.h"

namespace mm::dressing {

SceneObject& AddDecal(SceneObject& parent, std::string name, field::DrawOrder order) {
    WorldCanvas& canvas = AddWorldCanvas(parent, std::move(name));
    canvas.faceCamera = false;
    canvas.occluded = order == field::kUnderBalls;
    canvas.sortingOrder = order;
    // At 100 canvas units to one of the board, a label 250 wide spans 2.5.
    return canvas.Node().SetLocalScale(1 / kCanvasUnits);
}

ParticleSystem& AddEffect(SceneObject& parent, std::string_view key) {
    auto& particles = parent.AddChild("Effect").Add<ParticleSystem>(key);
    particles.sortingOrder = field::kSparks;
    return particles;
}

void BurstOn(Event<vec3>& event, SceneObject& parent, std::string_view key) {
    ParticleSystem& particles = AddEffect(parent, key);
    particles.playOnEnable = false;
    // One system serves every event: it moves first, then plays.
    event.Subscribe(particles, [&particles](vec3 place) {
        particles.Node().SetPosition(place);
        particles.Play();
    });
}

}  // namespace mm::dressing
