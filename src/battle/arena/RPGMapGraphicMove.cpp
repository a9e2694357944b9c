/*
 * Slides two pieces of ground past the hero to feign a run, and fits the sky to the view. Move
 * tweens the ground covered and passes each frame's share to Slide, while the ground's clips
 * follow the channel joined in OnEnable.
 */
#include "battle/arena/RPGMapGraphicMove.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace mm {

void RPGMapGraphicMove::Move(float seconds) {
    if (seconds <= 0) return tween::Kill(*this);
    // The tween yields the total so far, and Slide wants the step, so the closure remembers the
    // last total: 2 seconds at a speed of 3.2 cover 6.4 units.
    tween::Value(*this, 0.0f, speed * seconds, seconds, [this, covered = 0.0f](float value) mutable {
        Slide(value - std::exchange(covered, value));
    }).SetEase(curve);
}

void RPGMapGraphicMove::Slide(float distance) {
    for (const Ref<SceneObject>& piece : graphics)
        piece->SetLocalPosition(piece->LocalPosition() - kForward * distance);
    // Placing a piece by its neighbour instead of by a fixed point leaves no gap: at -14.5 and
    // -0.5, the first goes to 13.5.
    for (size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i]->LocalPosition().z < -pathSize)
            graphics[i]->SetLocalPosition(graphics[1 - i]->LocalPosition() + kForward * pathSize);
}

void RPGMapGraphicMove::UpdateSkyScale(const Camera& camera) {
    if (!sky) return;
    // The view's height at the sky's distance, times the aspect. The picture is one unit wide, so
    // this width is also its scale.
    const float width =
        camera.Aspect() * std::tan(glm::radians(camera.VerticalFieldOfView() / 2)) * 2 * kSkyDistance;
    sky->SetLocalScale({width, width, 1});
}

void RPGMapGraphicMove::OnAnimationChangeStart(bool toMiniGame) {
    for (const Ref<ClipPlayer>& ground : grounds)
        ground->Play(toMiniGame ? "GroundIn" : "GroundOut");
}

void RPGMapGraphicMove::OnEnable() {
    if (animationChangeStart)
        Listen(animationChangeStart->OnEventRaised, *this, &RPGMapGraphicMove::OnAnimationChangeStart);
}

}  // namespace mm
