#pragma once

#include <span>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "minigame/ThrottledCue.h"
#include "minigame/balls/BallFactory.h"

namespace mm {

// The balls in play, and what happens to them each frame. Reach it with Shared<InGameBalls>().
class InGameBalls : public Asset {
public:
    struct Tally {
        int collected = 0;
        // Some ball is faster than the active speed.
        bool isActive = false;
    };

    InGameConfig inGameConfig;
    // The layers of all blocks.
    LayerMask blockMask = 0;
    // The layer of the walls, as a number.
    int borderMask = 0;
    ThrottledCue multipleAudioCue;

    // Starts afresh with the balls of that factory.
    void Init(BallFactory& ballFactory);
    const InGameConfig& Config() const { return inGameConfig; }

    std::span<const Ref<Ball>> LiveBalls() const { return ballPool; }
    // Null when no live ball has that id.
    Ball* GetBall(int instanceId) const;
    void ShootBall(vec3 position, vec3 velocity);
    void SpawnBall(vec3 position, vec3 velocity, LayerMask startLayer);
    void SetBounce(Ball& ball, int layerBlock, vec3 force) const;
    void ReleaseAllBall();

    // Grows, nudges and collects the balls. Once a frame.
    Tally BallLogic();
    // For frames without an active ball: each call adds the frame to the completion timer.
    bool IsCompleted();
    void ResetTimeDelay() { timeDelayCompleted = 0; }

    void PlayMultipleAudioCue(vec3 position) { multipleAudioCue.Play(position); }

private:
    static constexpr size_t kUsualCount = 150;

    void Add(vec3 position, vec3 velocity, LayerMask layers, float scale);
    void Release(size_t index);

    Ref<BallFactory> factory;
    std::vector<Ref<Ball>> ballPool;
    float timeDelayCompleted = 0;
};

}  // namespace mm
