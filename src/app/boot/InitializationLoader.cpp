/*
 * Takes the game from its first frame to the loading screen. OnStart sets the frame rate and
 * starts Boot, which waits for the asset store, the text settings and the managers' scene in that
 * order, then adds the loading element. A failure in any of these steps ends in Boot's handler.
 */
#include "app/boot/InitializationLoader.h"

#include "ads/IAAController.h"
#include "ads/consent/DirectAdsConsent.h"
#include "engine/device/Devices.h"
#include "engine/text/TextSettings.h"
#include "engine/tween/Tween.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"

namespace mm {

void InitializationLoader::OnStart() {
    Screen().SetVSync(false);
    Screen().SetTargetFrameRate(targetFrameRate);
    tween::Reserve(maxTweenerCount.first, maxTweenerCount.second);
    // Nothing awaits this task, so Boot has to catch whatever its steps throw.
    Boot().Detach();
}

Task<> InitializationLoader::Boot() {
    try {
        co_await InitAssets();
        co_await LoadTextSetting();
        co_await Shared<AssetStore>().LoadScene(managerPath);
        OnLoadDone();
    } catch (const std::exception& exception) {
        Log::Error("The game cannot start: {}", exception.what());
        onFailed.Raise(exception.what());
    }
}

Task<> InitializationLoader::InitAssets() {
    try {
        co_await Shared<AssetStore>().Initialize();
    } catch (const std::exception&) {
        Log::Error("Load Fail");
        // Thrown on, so that Boot skips the later steps and raises the reason.
        throw;
    }
}

Task<> InitializationLoader::LoadTextSetting() {
    const auto settings = co_await Shared<AssetStore>().Load<TextSettings>(textSettingsPath);
    Shared<TextSettingsUtils>().settings = settings;
}

void InitializationLoader::OnLoadDone() {
    // In the frame that loaded the managers, or the ad controller would start its networks without asking.
    IAAController::RegisterConsent(Shared<DirectAdsConsent>());
    const auto unloadBootScene = [this](Ref<SceneObject> loadingElement) {
        // An empty reference means that there is no loading screen to take over, so the boot scene
        // stays.
        if (loadingElement) Shared<AssetStore>().UnloadScene(Node().SceneRoot()).Detach();
    };
    GameCommand::Add<GameLoadingElement>().OnCompleted(Bind(*this, unloadBootScene)).Build();
}

}  // namespace mm
