/*
 * Scales the panels' design units to the current screen and draws their common input row. Sizes
 * are worked out anew at each call, so they follow a change of screen size.
 */
#include "devtools/panel/DebugStyles.h"

#include "engine/device/Devices.h"

namespace mm::DebugStyles {
namespace {

constexpr float kUnitsOnShorterSide = 1080;
constexpr float kFontSize = 34;
constexpr float kValueRowStep = 80;

}  // namespace

float dSize(float units) {
    const vec2 screen = Screen().Size();
    // On a 1440 by 3200 screen a unit is 1440 / 1080 = 1.33 pixels, so a row of 65 is about 87
    // high.
    return units * std::min(screen.x, screen.y) / kUnitsOnShorterSide;
}

GuiRect dSize(GuiRect units) {
    return {dSize(units.x), dSize(units.y), dSize(units.width), dSize(units.height)};
}

float ScreenWidth() {
    return static_cast<float>(Screen().Size().x) / dSize(1);
}

GuiStyle ButtonStyle() {
    return {.fontSize = std::floor(dSize(kFontSize))};
}

GuiStyle TextFieldStyle() {
    return ButtonStyle();
}

GuiStyle LabelStyle() {
    return {.fontSize = ButtonStyle().fontSize, .wordWrap = true};
}

void ValueGUI::OnGUI(Gui& gui, float& y) {
    gui.TextField(dSize({20, y, 400, kRowHeight}), input, TextFieldStyle(), buttonName + " Field");
    // The field is emptied before the handler runs, which gets the old text.
    if (gui.Button(dSize({450, y, 300, kRowHeight}), buttonName, ButtonStyle()))
        onClick(std::exchange(input, {}));
    y += kValueRowStep;
}

}  // namespace mm::DebugStyles
