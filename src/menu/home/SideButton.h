#pragma once

#include "widgets/theme/Theme.h"

namespace mm {

// A button on the edge of the home page: a large icon with a title across its foot.
template <class T = ExButton>
theme::Piece<T> AddSideButton(SceneObject& parent, std::string name, Sprite icon, std::string_view title) {
    auto button = theme::Button<T>(parent, std::move(name), "", theme::Plain).Size(156, 160);
    theme::Icon(button, icon, 136).At(0, 10);
    theme::Text(button, title, {38}).Pin(at::Bottom, 0, -12);
    return button;
}

}  // namespace mm
