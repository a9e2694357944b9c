#pragma once

#include <functional>
#include <string>

#include "engine/gui/Gui.h"

// The look of the developer panels. They are laid out in design units, of which the screen's shorter side has
// 1080.
namespace mm::DebugStyles {

inline constexpr float kRowHeight = 65;

// From design units to pixels.
float dSize(float units);
GuiRect dSize(GuiRect units);
// In design units.
float ScreenWidth();

GuiStyle ButtonStyle();
GuiStyle TextFieldStyle();
GuiStyle LabelStyle();

// A text field with a button that hands over what was typed.
struct ValueGUI {
    std::string buttonName;
    std::function<void(const std::string&)> onClick;
    std::string input;

    // Draws the row at `y`, in design units, and moves that on to the next row.
    void OnGUI(Gui& gui, float& y);
};

}  // namespace mm::DebugStyles
