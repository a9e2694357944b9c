#pragma once

#include "battle/match/IGetPauseInfo.h"
#include "devtools/panel/BaseDebug.h"

namespace mm {

// The battle's developer panel: opens the win or the lose screen at once.
class GamePlayDebug final : public SceneDebug {
public:
    GamePlayDebug();

    Ref<IGetPauseInfo> gamePlayManager;

private:
    void DrawGUI(Gui& gui, GuiRect content) override;
};

}  // namespace mm
