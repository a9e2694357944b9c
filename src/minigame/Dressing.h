#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "minigame/board/Field.h"

// What the layouts of the ball drop dress their pieces with.
namespace mm::dressing {

// How many units of a decal make one of the board.
inline constexpr float kCanvasUnits = 100;
inline constexpr std::string_view kClips = "board/decals";

// A child for images and labels that lie flat on the board.
SceneObject& AddDecal(SceneObject& parent, std::string name, field::DrawOrder order);
ParticleSystem& AddEffect(SceneObject& parent, std::string_view key);

// Plays one of kClips on the object at the event. A stream of balls repeats the clip and never cuts it short.
template <class... Args>
void PlayOn(Event<Args...>& event, SceneObject& object, std::string_view clip) {
    auto& player = object.Add<ClipPlayer>(kClips);
    event.Subscribe(player, [&player, clip] {
        if (!player.IsPlaying()) player.Play(clip);
    });
}

// Plays an effect at each place that the event reports.
void BurstOn(Event<vec3>& event, SceneObject& parent, std::string_view key);

}  // namespace mm::dressing
