/*
 * Gathers a frame's commands along with the vertices and indices they refer to. Flat triangles
 * extend the last batch where texture, clip and opacity agree and otherwise start a new one, so
 * the order of calls stays the order of drawing. Indices count from the start of the list's one
 * vertex array, so they are shifted whenever corners or a whole list are added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace mm {
namespace {

void Add(DrawList& list, const Texture* texture, bool isOpaque, Box clip, std::span<const Vertex2D> corners,
         std::span<const std::uint32_t> triangles) {
    using Batch2D = DrawList::Batch2D;
    // Only the last command may grow, since joining an earlier one would change the drawing order.
    // A 3D command gives null here and so forces a new batch.
    auto* batch = list.commands.empty() ? nullptr : std::get_if<Batch2D>(&list.commands.back());
    if (!batch || batch->texture != texture || batch->clip != clip || batch->isOpaque != isOpaque) {
        const auto first = static_cast<std::uint32_t>(list.indices.size());
        batch = &std::get<Batch2D>(list.commands.emplace_back(Batch2D{texture, clip, first, 0, isOpaque}));
    }
    // Must run before the vertices are added, while their count is still the base: with 10
    // present, corner 2 becomes 12.
    for (const std::uint32_t corner : triangles)
        list.indices.push_back(static_cast<std::uint32_t>(list.vertices.size()) + corner);
    list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
    batch->indexCount += static_cast<std::uint32_t>(triangles.size());
}

}  // namespace

PackedColor Premultiplied(Color color, float additive) {
    const Color unit = glm::clamp(color, 0.0f, 1.0f);
    // Scales by alpha and rounds: a channel of 1 at alpha 0.5 gives 127.5 + 0.5 = 128. The alpha
    // byte also shrinks as `additive` grows, down to 0 at 1.
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(channel * unit.a * 255 + 0.5f); };
    return {byte(unit.r), byte(unit.g), byte(unit.b), byte(1 - Clamp01(additive))};
}

void DrawList::Begin(ivec2 size) {
    screenSize = size;
    commands.clear();
    vertices.clear();
    indices.clear();
    poses.clear();
}

void DrawList::AddTriangles(const Texture& texture, Box clip, std::span<const Vertex2D> corners,
                            std::span<const std::uint32_t> triangles) {
    Add(*this, &texture, false, clip, corners, triangles);
}

void DrawList::AddPlain(Box clip, std::span<const Vertex2D> corners,
                        std::span<const std::uint32_t> triangles) {
    // A colour with an alpha below 255 is translucent or adds light.
    const bool isOpaque = std::ranges::all_of(corners, [](const Vertex2D& corner) {
        // A plain texel counts as 1, so the ramp yields ramp.x + ramp.y, and a sum below 1 would
        // let the background through.
        return corner.color[3] == 255 && corner.ramp.x + corner.ramp.y >= 1;
    });
    Add(*this, nullptr, isOpaque, clip, corners, triangles);
}

void DrawList::AddQuad(const Texture& texture, Box clip, const std::array<Vertex2D, 4>& cornersInOrder) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, clip, cornersInOrder, kTwoTriangles);
}

void DrawList::Append(const DrawList& other) {
    for (const Command& command : other.commands) {
        // The other list may hold flat batches only: std::get throws on a 3D command.
        Batch2D batch = std::get<Batch2D>(command);
        batch.firstIndex += static_cast<std::uint32_t>(indices.size());
        commands.emplace_back(batch);
    }
    for (const std::uint32_t index : other.indices)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void DrawList::Close3D() {
    // A Begin3D in last place means that nothing was drawn since. The list must not be empty here.
    if (std::holds_alternative<Begin3D>(commands.back()))
        commands.pop_back();
    else
        commands.emplace_back(End3D{});
}

}  // namespace mm
