/*
 * Builds sprite paths and a flat arch mesh.
 */
#include "toolkit/extensions/ArtExtensions.h"

#include <fmt/core.h>

namespace mm::ArtExtensions {

Sprite LoadAtlas(std::string_view path, std::string_view spriteName) {
    return fmt::format("{}/{}", path, spriteName);
}

Geometry GenerateArchMesh(float radius, float angle) {
    constexpr std::uint32_t kEdges = 100;
    Geometry arch;
    for (std::uint32_t i = 0; i <= kEdges; ++i) {
        const float turn = glm::radians(angle) * static_cast<float>(i) / kEdges;
        arch.points.push_back({vec3(std::cos(turn), std::sin(turn), 0) * radius, kForward});
        // Triangles fan out from the first rim point, not the centre, so the shape is the arc
        // closed by its chord: 101 points give 99 triangles.
        if (i >= 2) arch.AddTriangle(0, i - 1, i);
    }
    return arch;
}

}  // namespace mm::ArtExtensions
