#pragma once

#include "toolkit/audio/AudioCue.h"
#include "toolkit/widgets/ExSelectable.h"

namespace mm {

class Tween;

// What the transitions that squash under the finger have in common. They run in real time.
class SquashTransitions : public ExSelectableTransition {
public:
    float durationClick = 0.1f;
    float durationBack = 0.05f;
    vec3 highlightScale{0.9f};
    vec3 originalScale{1};
    // Playing a cue makes it remember that sound.
    mutable AudioCue audioClick;

    void OnNormal(ExSelectable& target) const override;
    void OnHighlighted(ExSelectable& target) const override;

protected:
    virtual SceneObject& Scaled(ExSelectable& target) const = 0;
    // Takes over from the target's running tweens.
    Tween ScaleTo(ExSelectable& target, vec3 scale, float seconds) const;
};

// Squashes the target graphic and clicks.
class SimpleTransitions : public SquashTransitions {
public:
    void OnPressed(ExSelectable& target) const override;

protected:
    SceneObject& Scaled(ExSelectable& target) const override { return target.targetGraphic->Node(); }
};

// Also gives the target graphic, an image, another sprite while disabled.
class ChangeSpriteTransitions : public SimpleTransitions {
public:
    Sprite normalSprite;
    Sprite disableSprite;

    void OnNormal(ExSelectable& target) const override;
    void OnDisabled(ExSelectable& target) const override;
};

// Squashes the target graphic's first child, and lets it pulse while it is left alone.
class IdleLoopTransitions : public SquashTransitions {
public:
    vec3 loopScale{1.05f, 1.05f, 1};
    float timeLoop = 0.7f;

    void OnNormal(ExSelectable& target) const override;
    void OnPressed(ExSelectable& target) const override;

protected:
    SceneObject& Scaled(ExSelectable& target) const override { return target.targetGraphic->Node().Child(0); }
};

}  // namespace mm
