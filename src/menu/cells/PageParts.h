#pragma once

#include <array>

#include "widgets/theme/Theme.h"

// What the hero page and the inventory have in common.
namespace mm {

// Of the tag on the hero or the piece that is in use.
inline constexpr vec2 kWornTagSize{164, 58};

// HP, Attack and Defense, into a row or a column.
inline std::array<Ref<Label>, 3> AddStatPills(SceneObject& line, float width) {
    const auto add = [&](size_t stat) { return theme::Pill(line, theme::kStatIcons[stat], "").Width(width); };
    return {add(0), add(1), add(2)};
}

// Hidden. It stands in for a list whose assets are on their way.
inline SceneObject& AddLoadingNote(SceneObject& tray) {
    return theme::Text(tray, "Loading...", theme::kNote).Hidden();
}

}  // namespace mm
