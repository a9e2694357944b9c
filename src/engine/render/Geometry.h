#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace mm {

// A surface of triangles with a normal at each corner. Seen from outside, a triangle runs clockwise.
struct Geometry {
    struct Point {
        vec3 position;
        vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    // Turns the triangle to face the way its normals do, and drops one that has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Adds rows of `columns` points and joins each to the next; `wrap` also joins the ends of a row.
    void AddGrid(std::span<const Point> rows, int columns, bool wrap);

    void Transform(const mat4& matrix);
    // Moves every corner by up to `amount`, the same way each time, without tearing the surface.
    void Roughen(float amount, std::uint32_t seed);
    // Gives every triangle its own normal.
    void Facet();
    // The surface turned inside out, with one point for each corner. Pushed out along its normals, it shows
    // as an outline.
    Geometry Hull() const;
};

// How finely curves are divided.
struct Detail {
    // How far a straight edge may stray from the curve that it stands for.
    float tolerance = 0.01f;
    // When above zero, the number of edges of every full circle, whatever its size.
    int sides = 0;

    int Edges(float radius, float degrees = 360) const;
};

// The primitives that models are assembled from. They are centred on the origin and stand along y.
namespace geometry {

Geometry Ellipsoid(vec3 radii, Detail detail);
Geometry RoundedBox(vec3 size, float rounding, Detail detail);
// A cone has a top radius of zero.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float rounding, Detail detail);
// Turns a profile of (radius, y), given from the bottom up, about the y axis.
Geometry Lathe(std::span<const vec2> profile, Detail detail);
// A hose with round ends through points of (x, y, z, radius). Two points make a capsule.
Geometry Tube(std::span<const vec4> path, Detail detail);
// Lies flat. Less than 360 degrees leave an arc with round ends, whose middle is at +z.
Geometry Torus(float radius, float thickness, float degrees, Detail detail);
// An outline in the x-y plane, given depth along z.
Geometry Extrusion(std::span<const vec2> outline, float depth, float rounding);
// The same with no depth, seen only from -z.
Geometry Polygon(std::span<const vec2> outline);
// Lies flat, seen only from above.
Geometry Disc(float radius, Detail detail);

// Cuts each corner of a line in two, `times` over. An open line keeps its ends.
template <class Point>
std::vector<Point> Smoothed(std::vector<Point> line, int times, bool closed) {
    for (; times > 0 && line.size() > 2; --times) {
        std::vector<Point> cut;
        const size_t edges = closed ? line.size() : line.size() - 1;
        for (size_t i = 0; i < edges; ++i) {
            const Point from = line[i];
            const Point to = line[(i + 1) % line.size()];
            cut.push_back(!closed && i == 0 ? from : Lerp(from, to, 0.25f));
            cut.push_back(!closed && i + 1 == edges ? to : Lerp(from, to, 0.75f));
        }
        line = std::move(cut);
    }
    return line;
}

}  // namespace geometry
}  // namespace mm
