#include "menu/Menu.h"

#include "menu/blessings/BlessingsLayout.h"
#include "menu/frame/MainMenuLayout.h"
#include "menu/home/HomeLayout.h"
#include "menu/rate/PopupRateView.h"
#include "menu/settings/PopupSettingView.h"
#include "model/Elements.h"
#include "widgets/tutorial/TutorialLayout.h"

namespace mm {

void RegisterMenu(AssetStore& store) {
    RegisterIslands(store);
    RegisterElementContent<MainMenuElement>(store, BuildMainMenu);
    RegisterElementContent<PopupPowerUpsElement>(store, BuildPopupBlessings);
    RegisterElementContent<PopupRateElement>(store, BuildPopupRate);
    RegisterElementContent<PopupSettingElement>(store, BuildPopupSetting);
    RegisterElementContent<GameTutorialElement>(store, BuildTutorial);
}

}  // namespace mm
