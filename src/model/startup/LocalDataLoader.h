#pragma once

#include "engine/task/Task.h"
#include "model/startup/GameDataLoader.h"

namespace mm {

// Loads all that comes from the device: the save, then the clock, then the hero with its gear and upgrades.
class LocalDataLoader final : public GameDataLoader {
public:
    // Seconds that the time service gets to answer.
    int clockTimeOut = 1;

    void StartLoading() override;
    float GetProgress() override { return (clockProgress + loadHeroProgress) / 2; }
    bool CanLoadScene() const override { return loadHeroProgress >= 1; }

private:
    Task<> OnClockProgress(float progress);

    float clockProgress = 0;
    float loadHeroProgress = 0;
};

}  // namespace mm
