/*
 * Lends out balls from a queue in the order they came back, and makes another when it is empty.
 */
#include "minigame/balls/BallFactory.h"

#include "minigame/balls/InGameBalls.h"

namespace mm {

Ball& BallFactory::GetBall() {
    if (ballPools.empty()) return MakeBall();
    Ball& oldest = *ballPools.front();
    ballPools.pop_front();
    return oldest;
}

void BallFactory::ReturnToPool(Ball& ball) {
    ball.Release();
    ballPools.push_back(&ball);
}

void BallFactory::OnCreate() {
    for (int i = 0; i < initNumber; ++i)
        ReturnToPool(MakeBall());
    inGameBalls->Init(*this);
}

Ball& BallFactory::MakeBall() {
    // The deque owns the balls, and growing at its end leaves the pool's pointers valid.
    return balls.emplace_back(ballPrefab(Node().AddChild("Ball", false)));
}

}  // namespace mm
