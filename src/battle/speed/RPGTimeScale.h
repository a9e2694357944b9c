#pragma once

#include "battle/match/IGetPauseInfo.h"
#include "engine/assets/AssetStore.h"

namespace mm {

// The battle's speed, its window of double speed and the pause, all through the engine's time scale.
// The launch's one is Shared<RPGTimeScale>().
class RPGTimeScale : public Asset {
public:
    static constexpr float kWindowSeconds = 1800;

    float defaultTimeScale = 1;
    float maxTimeScale = 2;

    // For the scene: takes up a saved window, and counts it down in real time, once a frame.
    void SetUp(Ref<IGetPauseInfo> battle);
    void Update();

    // The battle's speed applies from the one to the other.
    void StartRPG();
    void EndRPG();

    // Double speed. Only a save's first window is free.
    void OnClickX2Button();
    bool IsFree() const;
    float CurrentCountDown() const;

    // Opens the pause popup and stops time.
    void PauseGame();
    void ResumeGame();
    // Makes ResumeGame leave time standing, for a battle that is being left.
    void StayPaused() { timeScaleCache = 0; }

private:
    Ref<IGetPauseInfo> pauseInfo;
    float currentTimeScale = 1;
    float timeScaleCache = 1;
    bool isRPGGame = false;
};

}  // namespace mm
