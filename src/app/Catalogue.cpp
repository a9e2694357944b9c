/*
 * Fills the asset store with the builders that the rest of the game asks for by name, then checks
 * the loaded content against them.
 */
#include "app/Catalogue.h"

#include "app/ManagersScene.h"
#include "app/loading/LoadingLayout.h"
#include "battle/scene/GamePlayLayout.h"
#include "menu/Menu.h"
#include "minigame/MiniGameLayout.h"
#include "model/Elements.h"
#include "model/content/GameContent.h"
#include "services/LocalServices.h"
#include "widgets/Widgets.h"
#include "widgets/theme/Style.h"

namespace mm {

void RegisterCatalogue(AssetStore& store) {
    ProvideLocalServices();
    const GameContent content = GameContent::Load(store);
    store.RegisterTemplate(kManagersScene, BuildManagersScene);
    store.Register(kTextSettings, theme::MakeTextSettings);
    RegisterElements(store);
    RegisterWidgets(store);
    RegisterMiniGame(store);
    RegisterBattle(store);
    RegisterMenu(store);
    RegisterElementContent<GameLoadingElement>(store, BuildLoadingElement);
    // Stays last, since it looks in the store for templates that the calls above register.
    content.RequireTemplates(store);
}

}  // namespace mm
