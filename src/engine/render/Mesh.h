#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace mm {

// A model's triangles for the backend to upload: first its surface, then its outline, so that one call
// draws both. They never change, and the backend's copy goes when the mesh does.
struct Mesh : Object {
    // As many as art/shaders/toon.vert holds.
    static constexpr int kMostBones = 48;

    struct Vertex {
        vec3 position;
        // On the outline: where a corner goes for each width of the line.
        vec3 normal;
        // Alpha is how far the colour ignores the light.
        std::array<std::uint8_t, 4> color;
        std::uint8_t bone;
        std::uint8_t isOutline;
        std::uint8_t gloss;
    };
    struct Sphere {
        vec3 centre{0};
        float radius = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Around what each bone moves, in the bone's own space.
    std::vector<Sphere> bounds;
};

// The top three rows of a matrix that places a bone or a whole mesh.
using MeshPose = std::array<vec4, 3>;

// The most that the matrix stretches any of its axes.
inline float LargestScale(const mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(vec3(matrix[axis]), vec3(matrix[axis])); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

// What one renderer lays over the colours of its mesh.
struct Finish {
    Color tint = kWhite;
    // How far the surface is flashed white, from 0 to 1.
    float hit = 0;

    bool IsSolid() const { return tint.a >= 1; }
    bool operator==(const Finish&) const = default;
};

}  // namespace mm
