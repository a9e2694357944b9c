#pragma once

#include "engine/task/Task.h"
#include "toolkit/audio/AudioCue.h"
#include "toolkit/scene/CameraStack.h"

namespace mm {

class ClipPlayer;
class MiniGameManager;
class RPGGamePlayManager;

// Turns the view from the battle to the ball drop and back, and carries the shots there and the score home.
// Its object hangs on a mount that stands at one of the two. A clip swings it away, draws a veil, calls for
// the cut to the other place, and swings it in again.
class RPGCamera final : public CameraStack {
public:
    Ref<RPGGamePlayManager> rpgGame;
    // All of the battle that is seen.
    Ref<SceneObject> battleRoot;
    Ref<MiniGameManager> miniGame;
    Ref<ClipPlayer> anim;
    AudioCue switchToMiniGameAudio;

    // Without a shot, nothing happens.
    void SwitchMiniGame(int ballCount);
    Task<> SwitchRPGCamera(int miniGameScore);

    // Clip events.
    void CutToMiniGame();
    void ChangeMiniGameCompleted();
    void CutToBattle();
    void ChangeRPGGameCompleted();
};

}  // namespace mm
