/*
 * Registers the RoutemarkManager under its fixed address and fills its collection with a template
 * for each element type.
 */
#include "model/Elements.h"

#include "flow/elements/RoutemarkManager.h"

namespace mm {
namespace {

template <class... Elements>
void AddTemplates(ElementCollection& collection) {
    (collection.Add<Elements>(), ...);
}

}  // namespace

void RegisterElements(AssetStore& store) {
    ElementCollection& elements =
        store.Register(std::string(RoutemarkManager::kAddress), std::make_unique<RoutemarkManager>())
            .elementCollection;

    // The two elements that are scenes are added by themselves because their templates need flags
    // set. Those passed to AddTemplates keep their defaults, so a new element that needs a flag
    // belongs here.
    elements.Add<GamePlayElement>().reference.isScene = true;
    MainMenuElement& menu = elements.Add<MainMenuElement>();
    menu.reference.isScene = true;
    menu.fullScene = true;

    AddTemplates<GameLoadingElement, InGameElement, GameTutorialElement, MergeGearViewElement,
                 PopupDailyRewardElement, PopupGachaElement, PopupGearInfoElement, PopupHeroDeckElement,
                 PopupPauseElement, PopupPowerUpsElement, PopupRateElement, PopupReviveElement,
                 PopupRewardElement, PopupSettingElement, RPGLoseGameElement, RPGWinGameElement>(elements);
}

}  // namespace mm
