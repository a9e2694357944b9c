#pragma once

#include "engine/core/Json.h"

namespace mm {

// How the balls of a drop behave. A vec2 is a range. Speeds are units a second.
struct InGameConfig {
    // A ball starts at one of these two scales and grows to the largest.
    float spawnBallScale = 0.35f;
    float shootBallScale = 1;
    float scaleBallSpeed = 5;
    float maxScale = 1.5f;

    // A new ball's place and pace: the fan's base angle, the distance from its parent and its share of the
    // parent's velocity.
    vec2 angleRandom{4, 12};
    vec2 posSpawnRandom{0.2f, 0.25f};
    vec2 velocitySpawnRandom{0.1f, 0.2f};

    // A slow ball is nudged every frame. One that falls slower than `minVelocity` is stuck: its nudge fades
    // over `timeAdd` and changes side once, and that of any other fades over `timeMul`.
    float minVelocity = 0;
    float timeChangeDirection = 0;
    vec3 slowSpeedAdd{0};
    vec2 timeAdd{0};
    vec2 timeMul{0};
    float slowSpeedMul = 0;

    // A faster ball restarts the completion timer.
    float slowTimeSpeed = 0.25f;
    // A ball that is no faster is slow, and does not keep the drop going.
    float activeSpeed = 0.15f;
    // A ball below this world x is collected.
    float releasePos = -8;
    // The seconds without an active ball that end the drop.
    float timeDelayCompleted = 0.75f;

    void Check(const Json& json) const {
        json["spawnBallScale"].Require(spawnBallScale > 0, "must be above 0");
        json["shootBallScale"].Require(shootBallScale > 0, "must be above 0");
        json["maxScale"].Require(maxScale > 0, "must be above 0");
        json["scaleBallSpeed"].Require(scaleBallSpeed >= 0, "must not be below 0");
    }
};
BOOST_DESCRIBE_STRUCT(InGameConfig, (),
                      (spawnBallScale, shootBallScale, scaleBallSpeed, maxScale, angleRandom, posSpawnRandom,
                       velocitySpawnRandom, minVelocity, timeChangeDirection, slowSpeedAdd, timeAdd, timeMul,
                       slowSpeedMul, slowTimeSpeed, activeSpeed, releasePos, timeDelayCompleted))

}  // namespace mm
