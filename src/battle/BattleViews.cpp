/*
 * Ties each screen that can cover the battle to its element type, so that asking the flow for the
 * element brings up what the matching builder makes.
 */
#include "battle/BattleViews.h"

#include "battle/ending/UIEndGameView.h"
#include "battle/ending/UIReviveView.h"
#include "battle/hud/PopupPauseView.h"
#include "battle/hud/UIInGameView.h"
#include "model/Elements.h"

namespace mm {

void RegisterBattleViews(AssetStore& store) {
    RegisterElementContent<InGameElement>(store, BuildInGameView);
    RegisterElementContent<PopupPauseElement>(store, BuildPopupPause);
    RegisterElementContent<PopupReviveElement>(store, BuildReviveView);
    RegisterElementContent<RPGWinGameElement>(store, BuildWinView);
    RegisterElementContent<RPGLoseGameElement>(store, BuildLoseView);
}

}  // namespace mm
