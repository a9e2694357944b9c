#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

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
PackedColor Premultiplied(Color color, float additive = 0);

struct Vertex2D {
    vec2 position;  // Pixels from the lower left corner.
    vec2 uv;
    PackedColor color;
    // The colour is multiplied by clamp(texel * ramp.x + ramp.y): a steep ramp makes an edge of a distance
    // field.
    vec2 ramp{1, 0};
    // Among meshes, from -1 (before all of them) to 1.
    float depth = -1;
};

// One frame as plain data: what to draw, in order. Each command is one draw call or one change of pass.
struct DrawList {
    struct Batch2D {
        // None for plain colour, as if every texel were white: no picture is looked up, which makes a pixel
        // much cheaper to fill.
        const Texture* texture;
        Box clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        // Plain, and every corner fully covers what lies beneath: nothing needs to be blended.
        bool isOpaque = false;
    };
    // What lies between these two has depth and smoothed edges, and is then laid on that part of the screen.
    struct Begin3D {
        Box area;
        Color background;
        Color tint = kWhite;
    };
    struct End3D {};
    // Starts a camera's picture: it covers whatever the cameras before it drew.
    struct View3D {
        mat4 viewProjection;
        vec3 eye;
        // At a distance of one.
        float outlineWidth;
        Lighting lighting;
    };
    // The poses are the mesh's bones or, when it has only one, its instances.
    struct MeshBatch {
        const Mesh* mesh;
        Finish finish;
        std::uint32_t firstPose;
        std::uint32_t poseCount;
    };
    using Command = std::variant<Batch2D, Begin3D, End3D, View3D, MeshBatch>;

    // Empties the list for a new frame and keeps its memory.
    void Begin(ivec2 size);
    // All three join the batch before them when it has the same texture, clip and opacity.
    void AddTriangles(const Texture& texture, Box clip, std::span<const Vertex2D> corners,
                      std::span<const std::uint32_t> triangles);
    // Plain colour. Worth a batch of its own only where it fills much of the screen.
    void AddPlain(Box clip, std::span<const Vertex2D> corners, std::span<const std::uint32_t> triangles);
    void AddQuad(const Texture& texture, Box clip, const std::array<Vertex2D, 4>& cornersInOrder);
    // Adds the flat batches of another list.
    void Append(const DrawList& other);
    // Ends the 3D part that was begun, or takes it back when nothing was drawn in it.
    void Close3D();

    ivec2 screenSize{0};
    Color background = kBlack;
    std::vector<Command> commands;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPose> poses;
};

}  // namespace mm
