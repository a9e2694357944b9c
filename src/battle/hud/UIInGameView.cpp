/*
 * Switches the view between battle and ball drop as its channels tell it, and stops and restarts
 * the battle's time around the pause popup. The flag needResumeGame pairs each PauseGame with one
 * ResumeGame.
 */
#include "battle/hud/UIInGameView.h"

#include "battle/cards/CardEconomicController.h"
#include "battle/speed/RPGTimeScale.h"
#include "engine/core/Shared.h"
#include "engine/ui/Label.h"
#include "model/Elements.h"
#include "toolkit/text/IntegerText.h"

namespace mm {

void UIInGameView::OnEnable() {
    RoutemarkUICanvas::OnEnable();
    Listen(setUpView->OnEventRaised, *this, &UIInGameView::SetUpView);
    Listen(showTutorial->OnEventRaised, *this, &UIInGameView::ShowTutorial);
    // An end screen that opens in the very frame of the pause keeps the focus from coming back here.
    Listen(FlowObservable::Event<PopupPauseElement>().OnRelease, *this, &UIInGameView::Resume);
}

void UIInGameView::SetUpView(bool isMiniGame) {
    waveGUI->SetActive(!isMiniGame);
    timeScaleButton->SetActive(!isMiniGame);
}

void UIInGameView::OnClick_Pause() {
    // A second click while paused finds the flag set and doesn't pause again.
    if (!std::exchange(needResumeGame, true)) Shared<RPGTimeScale>().PauseGame();
}

void UIInGameView::Resume() {
    // Both the return of the focus and the popup's release lead here, and whichever comes first
    // uses up the flag.
    if (std::exchange(needResumeGame, false)) Shared<RPGTimeScale>().ResumeGame();
}

void UIBallCountText::OnEnable() {
    Listen(Shared<CardEconomicController>().InGameBall_Channel, *this, &UIBallCountText::BallValueChange);
}

void UIBallCountText::BallValueChange(int value) {
    IntegerText::SetText(Node().Get<Label>(), value);
}

}  // namespace mm
