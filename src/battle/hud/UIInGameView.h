#pragma once

#include "flow/views/RoutemarkUICanvas.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

// What lies over the battle and the ball drop for as long as a chapter is played.
class UIInGameView final : public RoutemarkUICanvas {
public:
    // Raised with true when the view turns to the ball drop, and with false when it turns back.
    Ref<ScriptableEventBool> setUpView;
    Ref<ScriptableEventBool> showTutorial;

    Ref<SceneObject> waveGUI;
    Ref<SceneObject> timeScaleButton;
    Ref<SceneObject> miniGameTutorial;

    void SetUpView(bool isMiniGame);
    void ShowTutorial(bool value) { miniGameTutorial->SetActive(value); }
    void OnClick_Pause();

    void OnReFocus() override { Resume(); }
    void OnKeyBack() override {}

private:
    void OnEnable() override;
    void Resume();

    bool needResumeGame = false;
};

// Writes the ball budget into the label on its object.
class UIBallCountText final : public Component {
    void OnEnable() override;
    void BallValueChange(int value);
};

void BuildInGameView(SceneObject& root);

}  // namespace mm
