#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class RPGGamePlayManager;

// The host of the gameplay scene: it loads the chapter behind the progress overlay, then starts the battle.
class GamePlayManager : public Component {
public:
    Ref<RPGGamePlayManager> rpgGamePlayManager;
    AudioCue startGameAudio;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void OnActiveWithData(const std::any& payload);
    Task<> LoadingData(GamePlayElement::ActiveData data);
    void OnLoadingCompleted();
    Task<> PlayAudio();

    // The share of the overlay's bar that was filled before this scene came.
    float progressBefore = 0;
};

}  // namespace mm
