/*
 * Carries out the trip to the ball drop and back. SwitchMiniGame and SwitchRPGCamera each pass on
 * a number and start a clip, and the clip's events call the other four methods to move the view
 * and switch off the place that was left. Each place is made active before the clip towards it
 * plays, so it is there when the view arrives.
 */
#include "battle/scene/RPGCamera.h"

#include "battle/arena/BattleView.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/match/RPGGamePlayManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Shared.h"
#include "minigame/MiniGameLayout.h"
#include "minigame/MiniGameManager.h"

namespace mm {

void RPGCamera::SwitchMiniGame(int ballCount) {
    if (ballCount == 0) return;
    miniGame->RPGGameEnd(ballCount);
    miniGame->LoadMiniGame().Detach();
    miniGame->Node().SetActive(true);
    switchToMiniGameAudio.PlayAudioCue();
    anim->Play("CameraMiniGame");
    Shared<ArenaChannels>().animationChangeStart.RaiseEvent(true);
}

Task<> RPGCamera::SwitchRPGCamera(int miniGameScore) {
    co_await Seconds(rpgGame->timeConfig.delayCloseMiniGame);
    rpgGame->MiniGameCompleted(miniGameScore);
    battleRoot->SetActive(true);
    anim->Play("CameraRPG");
    Shared<ArenaChannels>().animationChangeStart.RaiseEvent(false);
}

void RPGCamera::CutToMiniGame() {
    const BoardView view = MiniGameView();
    auto& lens = Node().Get<Camera>();
    lens.fieldOfView = view.fieldOfView;
    lens.designAspect = 0;
    // The cut places the mount, which leaves the camera's own transform to the clips.
    Node().Parent()->SetPosition(view.position).SetRotation(view.rotation);
}

void RPGCamera::ChangeMiniGameCompleted() {
    battleRoot->SetActive(false);
    miniGame->Playing();
}

void RPGCamera::CutToBattle() {
    auto& lens = Node().Get<Camera>();
    lens.fieldOfView = battleview::kFieldOfView;
    lens.designAspect = battleview::kDesignAspect;
    Node().Parent()->SetPosition(battleview::kPosition).SetRotation(Euler(battleview::kAngles));
}

void RPGCamera::ChangeRPGGameCompleted() {
    miniGame->Node().SetActive(false);
}

}  // namespace mm
