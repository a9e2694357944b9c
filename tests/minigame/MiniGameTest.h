/*
 * Builds a complete mini game around a camera and gives tests the means to open a board, touch it
 * at board positions and collect its results. Open starts a round, the touch helpers turn board
 * places into pixels, and the two subscriptions fill the count and the scores that RunToTheEnd
 * waits for. The base class is a parameter, so the same fixture also runs on a launch with sound.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigame/MiniGameLayout.h"
#include "minigame/balls/InGameBalls.h"
#include "support/EngineTest.h"

namespace mm {

// The whole ball drop, seen by a camera that has arrived. Places are in the board's space.
template <class Launch = EngineTest>
class MiniGameTest : public Launch {
protected:
    MiniGameTest() {
        Frame();
        RegisterMiniGame(Shared<AssetStore>());
        game.onBallRelease.Subscribe(game, [this](int count) { collected += count; });
        game.dropBallCompleted.Subscribe(game, [this](int score) { scores.push_back(score); });
    }

    void Frame() {
        const BoardView view = MiniGameView();
        camera.fieldOfView = view.fieldOfView;
        camera.Node().SetPosition(view.position).SetRotation(view.rotation);
    }

    // What the scene's camera does between two waves.
    void Open(std::string boardKey, int shots) {
        // The old round is shut down before the results are cleared, so nothing it reports while
        // closing counts for the new one.
        root.SetActive(false);
        collected = 0;
        scores.clear();
        game.miniGamesPrefab = {std::move(boardKey)};
        game.RPGGameEnd(shots);
        game.LoadMiniGame().Detach();
        root.SetActive(true);
        this->RunFrames(2);
        game.Playing();
    }

    vec2 PixelOf(vec2 place) const { return camera.WorldToScreenPoint(root.TransformPoint({place, 0})); }
    template <class Report>
    void Touch(float x) {
        Shared<Input>().Post(Report{PixelOf({x, 0})});
        this->RunFrames();
    }
    void TapAt(float x) { this->Tap(PixelOf({x, 0})); }
    [[nodiscard]] bool RunToTheEnd() {
        return this->RunUntil([this] { return !scores.empty(); }, 20);
    }

    // Declaration order matters: the manager is built from the camera and the root above it.
    Camera& camera = Launch::NewObject("Camera").template Add<Camera>();
    SceneObject& root = Launch::NewObject("MiniGame", false);
    MiniGameManager& game = BuildMiniGame(root, camera);
    InGameBalls& balls = Shared<InGameBalls>();
    int collected = 0;
    std::vector<int> scores;
};

}  // namespace mm
