/*
 * Each Execute turns an entry's settings into a tween for the container to place in its sequence.
 * Most write the start value to the target first, so it shows even before the entry's start time,
 * and then build a tween to the end value with the duration multiplied by the time scale. Targets
 * are dereferenced unchecked, so they must be set beforehand.
 */
#include "toolkit/motion/Motions.h"

#include "engine/ui/UiTweens.h"

namespace mm {

std::optional<Tween> VoidEventMotion::Execute(float) {
    callback.Raise();
    return std::nullopt;
}

std::optional<Tween> CameraPositionCurveMotion::Execute(float) {
    return tween::ShakePosition(*target, strength, duration, shake).SetEase(curve);
}

std::optional<Tween> CanvasFadeMotion::Execute(float timeScale) {
    target->alpha = start;
    return tween::Fade(*target, end, duration * timeScale).SetEase(ease);
}

std::optional<Tween> FadeImageEaseMotion::Execute(float timeScale) {
    target->color = SetAlpha(target->color, start);
    // The end colour keeps the red, green and blue that the image has at this moment; just the
    // alpha differs.
    return tween::Recolor(*target, SetAlpha(target->color, end), duration * timeScale).SetEase(ease);
}

std::optional<Tween> AnchorEaseMotion::Execute(float timeScale) {
    // On the kept axis, start and end both take the target's current anchors, so the tween has
    // nothing to change there. With IGNORE_HORIZONTAL and a current minimum x of 0.3, startMin and
    // endMin both get x = 0.3. This overwrites the entry's own settings, and is read afresh at
    // each execution.
    if (ignore != IgnoreAnchor::NONE) {
        const Axis kept = ignore == IgnoreAnchor::IGNORE_HORIZONTAL ? kHorizontal : kVertical;
        startMin[kept] = endMin[kept] = target->AnchorMin()[kept];
        startMax[kept] = endMax[kept] = target->AnchorMax()[kept];
    }
    target->SetAnchors(startMin, startMax);
    return tween::Anchors(*target, endMin, endMax, duration * timeScale).SetEase(ease);
}

std::optional<Tween> AnchorCurveMotion::Execute(float timeScale) {
    target->SetAnchor(start);
    return tween::Anchors(*target, end, end, duration * timeScale).SetEase(ease);
}

std::optional<Tween> SizeDeltaCurveMotion::Execute(float timeScale) {
    target->SetSizeDelta(start);
    return tween::SizeDelta(*target, end, duration * timeScale).SetEase(ease);
}

std::optional<Tween> Anchor3PathMotion::Execute(float timeScale) {
    // The same point as Calculator(0), so the path begins without a jump.
    target->SetAnchor(path0);
    return tween::Progress(*target, duration * timeScale,
                           [this](float t) { target->SetAnchor(Calculator(t)); })
        .SetEase(ease)
        .SetId(*this);
}

std::optional<Tween> LocalScaleCurveMotion::Execute(float timeScale) {
    return tween::Value(*target, start, result, duration * timeScale,
                        [&object = *target](vec3 scale) { object.SetLocalScale(scale); })
        .SetEase(curve);
}

}  // namespace mm
