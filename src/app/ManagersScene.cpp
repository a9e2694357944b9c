/*
 * Builds the scene of long-lived services: the screen flow with its loading overlays, audio, ads,
 * toasts, the game manager and the session counter. The boot loader loads it before it asks for
 * the first screen.
 */
#include "app/ManagersScene.h"

#include "ads/AdsLayout.h"
#include "app/loading/LoadingLayout.h"
#include "flow/RoutemarkRuntimeController.h"
#include "model/startup/GameManager.h"
#include "model/startup/SessionCounter.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/toast/ToastManager.h"

namespace mm {
namespace {

void AddScreenFlow(SceneObject& scene) {
    SceneObject& flow = scene.AddChild("Routemark");
    auto& controller = flow.Add<RoutemarkRuntimeController>();
    controller.elementContainer = flow.AddChild("Elements");
    controller.uiElementContainer = flow.AddChild("UI Elements");
    // The overlays lie beside the flow's object, not inside either of its containers.
    BuildLoadingOverlays(scene.AddChild("Loading"));
}

}  // namespace

void BuildManagersScene(SceneObject& scene) {
    AddScreenFlow(scene);
    AddAudioManager(scene);
    AddAdController(scene);
    AddToastManager(scene);
    scene.AddChild("Game Manager").Add<GameManager>();
    scene.AddChild("Session Counter").Add<SessionCounter>();
}

}  // namespace mm
