#include "app/Launch.h"

#include "ads/MainThreadDispatcher.h"
#include "app/Catalogue.h"
#include "app/boot/BootLayout.h"
#include "engine/scene/World.h"

namespace mm {

void Launch(FirstScene) {
    MainThreadDispatcher::Initialization();
    Shared<AssetStore>().catalogue = RegisterCatalogue;
    SceneObject& boot = Shared<World>().AddScene("Boot");
    BuildBootScene(boot);
    boot.SetActive(true);
}

}  // namespace mm
