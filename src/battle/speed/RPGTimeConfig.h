#pragma once

#include "engine/tween/Easing.h"

namespace mm {

// The pace of a chapter between its turns, in seconds of game time.
struct RPGTimeConfig {
    // Before and after the first walk-in.
    float timePlayWaitStartMove = 0.5f;
    float timePlayWaitEndMove = 0.2f;
    // A walk-in: the hero runs for both, and the enemies come in during the second.
    float timeWaitEnemyStartMove = 0.35f;
    float timeEnemyComeIn = 1;
    Curve enemyComeInCurve = Curve::Linear();
    // After each bought card that is equipped.
    float timeDelayApplyCardModify = 0.5f;
    // Before and after each later walk-in, and before an end screen.
    float timeDelayLoadMatch = 0.25f;
    // Before the view turns to the ball drop, before it turns back, and after the cards.
    float timeDelayOpenMiniGame = 0.3f;
    float delayCloseMiniGame = 0.35f;
    float closeCardNextMatch = 0.3f;

    float RunSeconds() const { return timeWaitEnemyStartMove + timeEnemyComeIn; }
};

}  // namespace mm
