/*
 * Starts endless tweens for decoration: one turns an image of rays, the other scales an object up
 * and back.
 */
#include "widgets/theme/Ornaments.h"

#include "engine/tween/Tween.h"

namespace mm::theme {

Piece<Image> Rays(SceneObject& parent, float size, Color color) {
    constexpr float kSecondsPerTurn = 24;
    auto rays = Icon(parent, "ui/rays", size).Named("Rays").Tint(color).Floating();
    SceneObject& node = rays;
    // A turn ends at -360 degrees, which looks the same as 0, so the linear loop shows no seam.
    tween::Progress(node, kSecondsPerTurn, [&node](float t) { node.SetLocalRotation(Euler(0, 0, -360 * t)); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetRealTime();
    return rays;
}

void Breathe(SceneObject& object, float amount, float seconds) {
    tween::Scale(object, 1 + amount, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetRealTime();
}

}  // namespace mm::theme
