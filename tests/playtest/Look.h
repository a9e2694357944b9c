#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace mm {

// What a player sees and can tap at one moment. Positions are pixels from the top left.
struct Look {
    struct Text {
        std::string text;
        vec2 position;
    };
    struct Control {
        std::string name;
        std::string text;
        vec2 position;
    };

    // The first control with that name or text.
    const Control* FindControl(std::string_view nameOrText) const;
    bool HasScreen(std::string_view name) const;
    // Whether it is a screen, a control's name or part of a text.
    bool Shows(std::string_view what) const;

    std::vector<std::string> screens;
    std::vector<Text> texts;
    std::vector<Control> controls;
};

Look TakeLook();

// The first run of digits in a text; 0 without one.
int FirstNumber(std::string_view text);

}  // namespace mm
