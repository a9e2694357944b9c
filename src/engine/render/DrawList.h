#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace mm {

// Pixels for the backend to upload: RGBA with premultiplied alpha, top row first. They never change, and
// the backend's copy goes when the texture does.
struct Texture : Object {
    ivec2 size{0};
    std::vector<std::uint8_t> pixels;
    // Or a file of just those bytes, which only a backend ever reads.
    std::string file;
    // The backend makes the further ones, each half as large, for drawing it small.
    int levels = 1;
};

// Premultiplied, so an alpha of 0 adds light.
using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Premultiplied(Color color);

struct Vertex2D {
    vec2 position;  // Pixels from the lower left corner.
    vec2 uv;
    PackedColor color;
    // The colour is multiplied by clamp(texel * ramp.x + ramp.y): a steep ramp makes an edge of a distance
    // field.
    vec2 ramp{1, 0};
};

// One frame as plain data: what to draw, in order. Each command is one draw call or one change of pass.
struct DrawList {
    struct Batch2D {
        const Texture* texture;
        Box clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };
    using Command = std::variant<Batch2D>;

    // Empties the list for a new frame and keeps its memory.
    void Begin(ivec2 size);
    // Both join the batch before them when it has the same texture and clip.
    void AddTriangles(const Texture& texture, Box clip, std::span<const Vertex2D> corners,
                      std::span<const std::uint32_t> triangles);
    void AddQuad(const Texture& texture, Box clip, const std::array<Vertex2D, 4>& cornersInOrder);

    ivec2 screenSize{0};
    Color background = kBlack;
    std::vector<Command> commands;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace mm
