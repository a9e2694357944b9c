#pragma once

#include <string>

#include "engine/gui/Gui.h"

namespace mm {

// The window that asks for the developer access code. The game's views ignore touches for as long as it
// lasts.
class BecomeDeveloperGUI final : public GuiBehaviour {
public:
    static void AttachDebug(SceneObject& host);

    void OnGUI(Gui& gui) override;

private:
    void OnCreate() override;
    void OnDisable() override { DestroyComponent(); }
    void Enter();

    Ui::Deafness uiInputOff;
    GuiRect windowRect;
    std::string inputText;
    bool isFirstDraw = true;
};

}  // namespace mm
