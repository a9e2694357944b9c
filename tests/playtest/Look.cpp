/*
 * Takes a snapshot of what the running game shows and answers questions about it. TakeLook copies
 * names, texts and positions out of the shared managers and layers, so a Look does not follow
 * later frames and whoever polls must take a new one each time.
 */
#include "playtest/Look.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/gui/Gui.h"
#include "engine/render/Stage.h"
#include "engine/ui/Ui.h"
#include "flow/elements/ActiveElements.h"

namespace mm {

// The pointer leads into this Look's own vector, so it must not outlive the Look.
const Look::Control* Look::FindControl(std::string_view nameOrText) const {
    for (const Control& control : controls)
        if (control.name == nameOrText || control.text == nameOrText) return &control;
    return nullptr;
}

bool Look::HasScreen(std::string_view name) const {
    return std::ranges::find(screens, name) != screens.end();
}

bool Look::Shows(std::string_view what) const {
    return HasScreen(what) || std::ranges::find(controls, what, &Control::name) != controls.end() ||
           std::ranges::any_of(texts,
                               [&](const Text& label) { return label.text.find(what) != std::string::npos; });
}

Look TakeLook() {
    // The layers count y from the bottom: on a screen 1170 high, 1000 becomes 170.
    const auto fromTopLeft = [](vec2 pixel) {
        return vec2(pixel.x, static_cast<float>(Screen().Size().y) - pixel.y);
    };
    Look look;
    for (const auto& element : Shared<ElementsRuntimeManager>().Elements())
        look.screens.push_back(element->Type().Name());
    for (const auto& element : Shared<UIElementsRuntimeManager>().Elements())
        look.screens.push_back(element->Type().Name());
    const auto lookAt = [&](auto& layer) {
        for (const auto& [name, text, position] : layer.VisibleTexts())
            look.texts.push_back({text, fromTopLeft(position)});
        // Decided at compile time for each layer type; one without ReachableControls adds its
        // texts alone.
        if constexpr (requires { layer.ReachableControls(); })
            for (const auto& [name, text, position] : layer.ReachableControls())
                look.controls.push_back({name, text, fromTopLeft(position)});
    };
    // The Gui may be absent. The order matters when names repeat, because FindControl returns the
    // first match.
    if (Gui* gui = FindShared<Gui>()) lookAt(*gui);
    lookAt(Shared<Ui>());
    lookAt(Shared<Stage>());
    return look;
}

int FirstNumber(std::string_view text) {
    int number = 0;
    // "12/30" gives 12 and "-5" gives 5, as the search skips the sign. A run too large for an int
    // leaves 0.
    if (const size_t digits = text.find_first_of("0123456789"); digits != std::string_view::npos)
        std::from_chars(text.data() + digits, text.data() + text.size(), number);
    return number;
}

}  // namespace mm
