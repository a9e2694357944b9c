#pragma once

#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "model/startup/GameDataLoader.h"

namespace mm {

class ProgressLoading;
class ReferenceActiveHandle;

// Runs the loading screen: starts the loaders, has the first scene load beside them, and activates it when
// all is ready. That scene is the first battle on the very first launch and the main menu on later ones; it
// takes the progress overlay over and fills it.
class GameLoadingHandle final : public Component {
public:
    std::vector<Ref<GameDataLoader>> importantData;
    // Real seconds from starting the loaders to activating the scene.
    float minLoadingTime = 1.5f;

private:
    void OnCreate() override;
    void OnEnable() override;

    Task<> Load();
    Task<> RunLoaders();
    float LoadersProgress() const;
    void AddFirstSceneIfAllowed();
    void ShowProgress(float value) const;

    bool isFirstOpen = false;
    Ref<ProgressLoading> progress;
    // The first scene's, once it has been asked for.
    std::shared_ptr<ReferenceActiveHandle> handle;
};

}  // namespace mm
