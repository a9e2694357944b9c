#pragma once

#include "devtools/panel/BaseDebug.h"

namespace mm {

// The main menu's developer panel: grants gems, and jumps to any chapter.
class MainMenuDebug final : public SceneDebug {
public:
    MainMenuDebug();

private:
    void DrawGUI(Gui& gui, GuiRect content) override;

    DebugStyles::ValueGUI gemSet;
    DebugStyles::ValueGUI unlockChapterSet;
};

}  // namespace mm
