/*
 * Opens the first scene in the shared world. The character test registers the catalogue at once,
 * while the normal start only hands the function to the store for the boot scene to build on.
 */
#include "app/Launch.h"

#include "ads/MainThreadDispatcher.h"
#include "app/Catalogue.h"
#include "app/boot/BootLayout.h"
#include "app/charactertest/CharacterTestLayout.h"
#include "engine/scene/World.h"
#include "engine/text/TextSettings.h"

namespace mm {
namespace {

void OpenScene(std::string name, const Template& build) {
    SceneObject& scene = Shared<World>().AddScene(std::move(name));
    // Built first and activated after, so that components wake with their fields already set.
    build(scene);
    scene.SetActive(true);
}

}  // namespace

void Launch(FirstScene first) {
    AssetStore& store = Shared<AssetStore>();
    if (first == FirstScene::CharacterTest) {
        RegisterCatalogue(store);
        Shared<TextSettingsUtils>().settings = store.Get<TextSettings>(kTextSettings);
        OpenScene("CharacterTest", BuildCharacterTestScene);
    } else {
        MainThreadDispatcher::Initialization();
        store.catalogue = RegisterCatalogue;
        OpenScene("Boot", BuildBootScene);
    }
}

}  // namespace mm
