#include "menu/Menu.h"

#include "menu/frame/MainMenuLayout.h"
#include "model/Elements.h"
#include "widgets/tutorial/TutorialLayout.h"

namespace mm {

void RegisterMenu(AssetStore& store) {
    RegisterElementContent<MainMenuElement>(store, BuildMainMenu);
    RegisterElementContent<GameTutorialElement>(store, BuildTutorial);
}

}  // namespace mm
