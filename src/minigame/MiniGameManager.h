#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

class Animator;
class Camera;
class InGameBalls;
class Label;

// Reach these with Shared<MiniGameChannels>().
struct MiniGameChannels {
    // True while the player should be shown how to start the drop.
    ScriptableEventBool tutorial{"MiniGameTutorial"};
};

// Runs one ball drop: steers and fires the gun, counts the collected balls and tells when it is over.
// Its object is the root of the mini game. A drop goes: RPGGameEnd, LoadMiniGame, the root is activated,
// Playing, the player's first touch, dropBallCompleted, the root is deactivated.
class MiniGameManager : public Component {
public:
    // The balls collected in one frame.
    Event<int> onBallRelease;
    // The final score, once.
    Event<int> dropBallCompleted;
    // True when a touch would start the drop, false when one has.
    Event<bool> awaitingTouch;

    Ref<InGameBalls> inGameBalls;
    Ref<ScriptableEventBool> tutorial;
    // The keys of the board templates.
    std::vector<std::string> miniGamesPrefab;

    Ref<Camera> gameCamera;
    // What the ray through a touch must hit.
    LayerMask borderCollider = 0;

    Ref<SceneObject> gun;
    Ref<Animator> gunAnimator;
    Ref<SceneObject> shootPosition;
    // The share of the way to its target that the gun has left after a frame.
    float moveLeft = 0.65f;
    vec2 gunBorder{-4, 4};
    float gunZ = 0.349f;
    // The velocity of a fired ball, in the world.
    vec3 gunForce{0, 0, 2};

    Ref<Label> ballCountText;
    Ref<Label> scoreText;

    // Sets up a drop with that many shots.
    void RPGGameEnd(int ballCount);
    // Replaces the board with a random one.
    Task<> LoadMiniGame();
    // Touches count from now on.
    void Playing();
    // One shot. The gun's firing clip calls it once a loop.
    void Shoot();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    Task<> ShowHintLater();
    void RestGun();
    void PlaceGun(float x);
    std::optional<float> TouchedX() const;
    void Press();
    void Drag();
    void Complete();

    Ref<SceneObject> mapObject;
    Task<> hintTimer;
    int currentBall = 0;
    int currentScore = 0;
    float lastInputPositionX = 0;
    float targetPositionX = 0;
    bool noneControlling = true;
    // The finger went down on the UI, and steers nothing until it lifts.
    bool isPressOnUi = false;
    bool isCompleted = true;
    bool isPlaying = false;
};

}  // namespace mm
