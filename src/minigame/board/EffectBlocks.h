#pragma once

#include "minigame/balls/InGameBalls.h"

namespace mm {

class Graphic;
class Label;

// Acts on what enters the trigger of its object.
class BaseEffectBlock : public Component {
public:
    Ref<InGameBalls> inGameBalls;
    // Raised after the block has acted on a ball, with the ball's place.
    Event<vec3> ballEntered;

protected:
    void OnCreate() override;
    virtual void OnTriggerEnter(Collider& visitor);
    virtual void OnBallEnter(Ball& /*ball*/) {}
};

// A gate that turns each ball into several.
class MultiplyEffectBlock final : public BaseEffectBlock {
public:
    // The least and the greatest multiplier; one is drawn each time the block is enabled.
    ivec2 randomValue{2, 2};
    Ref<Label> valueText;
    // It takes the multiplier's colour, as do the particle systems below the block.
    Ref<Graphic> glass;

    int Value() const { return value; }

private:
    void OnEnable() override;
    void OnBallEnter(Ball& ball) override;

    int value = 0;
};

// A bumper that throws each ball back along its object's up direction.
class BounceEffectBlock final : public BaseEffectBlock {
public:
    float forceLength = 0;
    // The range of degrees by which a throw is turned about the world's z axis. That tilts it out of the
    // board, so it weakens the throw.
    vec2 forceDirection{0};

private:
    void OnBallEnter(Ball& ball) override;
};

// Slides its object from side to side until something touches it.
class MoveEffectBlock final : public BaseEffectBlock {
public:
    vec2 xLimit{-5, 5};
    float speed = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& /*visitor*/) override { isMoving = false; }

    vec3 originPosition{0};
    bool isMoving = false;
};

}  // namespace mm
