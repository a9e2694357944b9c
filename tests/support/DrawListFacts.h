#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace mm {

// The commands of one kind, in their order.
template <class Command>
std::vector<Command> CommandsOf(const DrawList& list) {
    std::vector<Command> found;
    for (const DrawList::Command& command : list.commands)
        if (const auto* match = std::get_if<Command>(&command)) found.push_back(*match);
    return found;
}

// The pixels that the list's flat triangles reach.
inline Box FlatBounds(const DrawList& list) {
    Box bounds{vec2(INFINITY), vec2(-INFINITY)};
    for (const Vertex2D& vertex : list.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

}  // namespace mm
