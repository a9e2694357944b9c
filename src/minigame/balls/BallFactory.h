#pragma once

#include <deque>

#include "minigame/balls/Ball.h"

namespace mm {

class InGameBalls;

// Makes the balls below its object, and keeps those that are not in play.
class BallFactory : public Component {
public:
    Prefab<Rigidbody> ballPrefab;
    int initNumber = 150;
    Ref<InGameBalls> inGameBalls;

    // The ball that has been free the longest, or a new one.
    Ball& GetBall();
    void ReturnToPool(Ball& ball);

private:
    void OnCreate() override;
    Ball& MakeBall();

    std::deque<Ball> balls;
    std::deque<Ball*> ballPools;
};

}  // namespace mm
