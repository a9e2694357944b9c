/*
 * Keeps the list of live balls between their leaving the factory's pool and their return to it.
 * Add takes a ball in, Release hands it back, and BallLogic works through the list and reports
 * what it collected. The completion timer is shared: IsCompleted advances it, while BallLogic and
 * outside callers reset it.
 */
#include "minigame/balls/InGameBalls.h"

#include "engine/core/Time.h"

namespace mm {

void InGameBalls::Init(BallFactory& ballFactory) {
    factory = ballFactory;
    // Live balls of an earlier factory are forgotten, not handed to the new one.
    ballPool.clear();
    ballPool.reserve(kUsualCount);
}

Ball* InGameBalls::GetBall(int instanceId) const {
    const auto found = std::find_if(ballPool.rbegin(), ballPool.rend(),
                                    [&](const Ref<Ball>& ball) { return ball->IsSameId(instanceId); });
    return found == ballPool.rend() ? nullptr : found->Get();
}

void InGameBalls::ShootBall(vec3 position, vec3 velocity) {
    Add(position, velocity, blockMask, inGameConfig.shootBallScale);
}

void InGameBalls::SpawnBall(vec3 position, vec3 velocity, LayerMask startLayer) {
    Add(position, velocity, startLayer, inGameConfig.spawnBallScale);
}

void InGameBalls::SetBounce(Ball& ball, int layerBlock, vec3 force) const {
    ball.SetBounce(layerBlock, force, borderMask, blockMask);
}

void InGameBalls::ReleaseAllBall() {
    // Taken from the back, so that erasing shifts nothing.
    while (!ballPool.empty())
        Release(ballPool.size() - 1);
}

InGameBalls::Tally InGameBalls::BallLogic() {
    const InGameConfig& config = inGameConfig;
    Tally tally;
    // Runs from the back, since Release erases the entry at i: the later ones that move down have
    // had their turn. An empty list skips the loop.
    for (size_t i = ballPool.size(); i-- > 0;) {
        Ball& ball = *ballPool[i];
        ball.UpdateGraphic(config.scaleBallSpeed * Time::Delta(), config.maxScale);
        const Ball::BodyInfo body = ball.GetBodyInfo();
        const float speed = glm::length(body.velocity);
        if (speed <= config.activeSpeed)
            ball.AddForceIfVelocitySlow(std::abs(body.velocity.x) < config.minVelocity, config);
        else
            tally.isActive = true;
        if (speed > config.slowTimeSpeed) ResetTimeDelay();
        // Beyond this point a ball is collected whatever its speed.
        if (body.position.x >= config.releasePos) continue;
        Release(i);
        ++tally.collected;
    }
    return tally;
}

bool InGameBalls::IsCompleted() {
    if (ballPool.empty()) return true;
    timeDelayCompleted += Time::Delta();
    // With a delay of 0.75, frames of 0.25 bring the end on the fourth, as the third only equals
    // it.
    return timeDelayCompleted > inGameConfig.timeDelayCompleted;
}

void InGameBalls::Add(vec3 position, vec3 velocity, LayerMask layers, float scale) {
    Ball& ball = factory->GetBall();
    ball.ActiveBall(position, velocity, layers, scale);
    ballPool.emplace_back(ball);
}

void InGameBalls::Release(size_t index) {
    factory->ReturnToPool(*ballPool[index]);
    ballPool.erase(ballPool.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace mm
