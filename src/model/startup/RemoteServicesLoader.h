#pragma once

#include "engine/task/Task.h"
#include "model/startup/GameDataLoader.h"

namespace mm {

// Brings up the analytics SDK and fetches the remote values. It holds the loading screen no longer than its
// time-out: it outlives the screen, and removes its own object when its work is done.
class RemoteServicesLoader final : public GameDataLoader {
public:
    // In seconds of real time.
    float timeout = 1.5f;

    void StartLoading() override;
    float GetProgress() override;
    bool CanLoadScene() const override { return true; }

    // The loading screen will ask nothing more of it.
    void AllowRelease() { canRelease = true; }

    // The SDK's dependency check is running, or has succeeded. The answers outlive the loader.
    static bool IsInitializing();
    static bool IsInitialized();
    // Ends the measurement of the loading time, if one runs, and keeps any from starting later.
    static void TrackingLoadingEnd();

private:
    Task<> Initialize();
    Task<bool> CheckDependencies();
    Task<> FetchRemoteValues();

    double timeStartLoad = 0;
    bool isRemoteConfig_Result = false;
    bool isLoadProgressDone = false;
    bool canRelease = false;
};

}  // namespace mm
