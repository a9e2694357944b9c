/*
 * Blends the chosen parts of two markers' poses onto a target, reading the markers at every call
 * so that moving ones are followed.
 */
#include "toolkit/motion/PlayerTweens.h"

namespace mm {

void TweenRectPose::Apply(float factor) {
    if (!from || !to || !target) return;
    if (togglePosition) target->SetLocalPosition(Lerp(from->LocalPosition(), to->LocalPosition(), factor));
    if (toggleRotation) target->SetRotation(Lerp(from->Rotation(), to->Rotation(), factor));
    if (toggleLocalScale) target->SetLocalScale(Lerp(from->LocalScale(), to->LocalScale(), factor));
}

}  // namespace mm
