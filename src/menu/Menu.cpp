/*
 * Ties the element types of the menu to the functions that build their content, so that the store
 * can be asked for an element by its type. It has to run before any of these elements is opened.
 */
#include "menu/Menu.h"

#include "menu/blessings/PopupBlessingsView.h"
#include "menu/chest/PopupGachaView.h"
#include "menu/daily/PopupDailyRewardView.h"
#include "menu/deck/PopupHeroDeckView.h"
#include "menu/frame/MainMenuLayout.h"
#include "menu/gear_info/PopupGearInfoView.h"
#include "menu/home/HomeLayout.h"
#include "menu/merge/MergeGearView.h"
#include "menu/rate/PopupRateView.h"
#include "menu/settings/PopupSettingView.h"
#include "model/Elements.h"
#include "widgets/tutorial/GameTutorialManager.h"

namespace mm {

void RegisterMenu(AssetStore& store) {
    RegisterIslands(store);
    RegisterElementContent<MainMenuElement>(store, BuildMainMenu);
    RegisterElementContent<MergeGearViewElement>(store, BuildMergeGear);
    RegisterElementContent<PopupGearInfoElement>(store, BuildPopupGearInfo);
    RegisterElementContent<PopupHeroDeckElement>(store, BuildPopupHeroDeck);
    RegisterElementContent<PopupDailyRewardElement>(store, BuildPopupDailyReward);
    RegisterElementContent<PopupGachaElement>(store, BuildPopupGacha);
    // The blessings popup goes by its element's name, PopupPowerUpsElement; BlessingsButton opens
    // it by that type, and its view expects the same type in its payload.
    RegisterElementContent<PopupPowerUpsElement>(store, BuildPopupBlessings);
    RegisterElementContent<PopupRateElement>(store, BuildPopupRate);
    RegisterElementContent<PopupSettingElement>(store, BuildPopupSetting);
    RegisterElementContent<GameTutorialElement>(store, BuildTutorial);
}

}  // namespace mm
