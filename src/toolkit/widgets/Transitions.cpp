/*
 * Scales a selectable, swaps its sprite or plays its click as its state changes. Each return or
 * squash starts in ScaleTo, which first kills the tweens that have the target as their id, so the
 * newest state wins.
 */
#include "toolkit/widgets/Transitions.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace mm {

void SquashTransitions::OnNormal(ExSelectable& target) const {
    ScaleTo(target, originalScale, durationBack);
}

void SquashTransitions::OnHighlighted(ExSelectable& target) const {
    ScaleTo(target, highlightScale, durationClick);
}

Tween SquashTransitions::ScaleTo(ExSelectable& target, vec3 scale, float seconds) const {
    tween::Kill(target);
    return tween::Scale(Scaled(target), scale, seconds).SetRealTime().SetId(target);
}

void SimpleTransitions::OnPressed(ExSelectable& target) const {
    if (!target.OverrideAudio) audioClick.PlayAudioCue();
}

void ChangeSpriteTransitions::OnNormal(ExSelectable& target) const {
    SimpleTransitions::OnNormal(target);
    // Undoes the sprite that OnDisabled set.
    target.targetGraphic.As<Image>()->sprite = normalSprite;
}

void ChangeSpriteTransitions::OnDisabled(ExSelectable& target) const {
    target.targetGraphic.As<Image>()->sprite = disableSprite;
}

void IdleLoopTransitions::OnNormal(ExSelectable& target) const {
    ScaleTo(target, originalScale, durationBack)
        .OnComplete([&target, &scaled = Scaled(target), peak = loopScale, leg = timeLoop] {
            // It has the same id as the tweens of ScaleTo, so the next squash or a disabled
            // selectable ends it.
            tween::Scale(scaled, peak, leg)
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .SetRealTime()
                .SetId(target);
        });
}

void IdleLoopTransitions::OnPressed(ExSelectable&) const {
    audioClick.PlayAudioCue();
}

}  // namespace mm
