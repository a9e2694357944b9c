/*
 * Runs the device's loading in a fixed order, driven by the clock's progress callback.
 * StartLoading reads the save first, because the callback verifies it and takes the upgrades from
 * it.
 */
#include "model/startup/LocalDataLoader.h"

#include "model/hero/Hero.h"
#include "model/hero/UpgradeData.h"
#include "model/save/GameStorage.h"
#include "toolkit/time/Clock.h"

namespace mm {

void LocalDataLoader::StartLoading() {
    clockProgress = 0;
    Shared<GameStorage>().Load();
    Clock::Initialization(Bind(*this, &LocalDataLoader::OnClockProgress), clockTimeOut);
}

Task<> LocalDataLoader::OnClockProgress(float progress) {
    clockProgress = progress;
    // Until the hero is loaded too, a finished clock yields a total progress of only (1 + 0) / 2 =
    // 0.5.
    if (progress < 1) co_return;

    Shared<GameStorage>().VerifyData();
    co_await Shared<Hero>().Load();
    Shared<UpgradeData>().Load(Shared<PlayerData>().GetRPG().UpgradeData);
    loadHeroProgress = 1;
}

}  // namespace mm
