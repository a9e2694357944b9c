#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace mm {

// Turns the first scene into a running game, and unloads that scene once the loading screen exists.
// A step that fails ends the start: the log says why, and nothing is tried again.
class InitializationLoader final : public Component {
public:
    std::string managerPath;
    std::string textSettingsPath;
    int targetFrameRate = 60;
    // Tweeners and sequences.
    std::pair<int, int> maxTweenerCount{100, 25};

    // Raised with the reason.
    Event<std::string_view> onFailed;

private:
    void OnStart() override;

    Task<> Boot();
    Task<> InitAssets();
    Task<> LoadTextSetting();
    void OnLoadDone();
};

}  // namespace mm
