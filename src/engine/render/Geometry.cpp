/*
 * Builds solids and flat faces as triangles and edits the finished surfaces. The curved builders
 * lay out a profile or a path, turn it into rows of points and hand these to AddGrid, which joins
 * neighbours through AddTriangle. AddTriangle sets the winding from the normals and drops
 * collapsed triangles, so a builder may repeat points at poles and creases and need not mind the
 * order of corners. Flat faces are cut from an anticlockwise outline instead. Indices come in
 * threes, and Transform, Facet and Hull rely on that.
 */
#include "engine/render/Geometry.h"

#include <array>
#include <glm/matrix.hpp>
#include <map>
#include <numeric>

#include "engine/render/Noise.h"

namespace mm {
namespace {

using Point = Geometry::Point;

// These bound a full circle whose edges follow from the tolerance. A count set in Detail::sides is
// not held to them.
constexpr int kFewestEdges = 5;
constexpr int kMostEdges = 48;
// Corners closer than this are the same corner.
constexpr float kWeldDistance = 1e-4f;
// Faces that meet at a smaller cosine (about 50 degrees) keep a visible crease.
constexpr float kCreaseCosine = 0.64f;
// How much farther than its edges a sharp corner may be moved.
constexpr float kLongestMitre = 1.6f;

using WeldKey = std::array<int, 3>;

WeldKey KeyOf(vec3 position) {
    const vec3 cell = position / kWeldDistance;
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
}

vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Positive when b turns anticlockwise from a. For two sides of a triangle it is twice the signed
// area.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit vector to the right of an edge.
vec2 RightOf(vec2 from, vec2 to) {
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

// A point of a flat line, with the normal of the surface there.
struct Station {
    vec2 position;
    vec2 normal;
    // Moves the point by one unit away from both of its edges.
    vec2 mitre{0};
};

// Gentle corners get one station, creases two.
std::vector<Station> Stations(std::span<const vec2> line, bool closed) {
    // An edge's right is the outside only if a profile runs from the bottom up or an outline runs
    // anticlockwise.
    std::vector<Station> stations;
    const size_t count = line.size();
    for (size_t i = 0; i < count; ++i) {
        // The index wraps round, which is right for a closed line. An open line has no edge there,
        // so its two ends take the normal of their only edge.
        vec2 before = RightOf(line[(i + count - 1) % count], line[i]);
        vec2 after = RightOf(line[i], line[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        const vec2 middle = Normalized({before + after, 0});
        // Dividing by the cosine of half the turn makes the mitre reach both edges. Normals (1, 0)
        // and (0, 1) give a middle of (0.71, 0.71), a dot of 0.71 and so a mitre of (1, 1). The
        // lower bound on the dot keeps a sharp spike from shooting far out.
        const vec2 mitre = middle / std::max(glm::dot(middle, after), 1 / kLongestMitre);
        if (glm::dot(before, after) > kCreaseCosine) {
            stations.push_back({line[i], middle, mitre});
        } else {
            // Both stations share position and mitre, so the strip between them has no area and
            // AddTriangle drops it. Only the jump in the normal remains.
            stations.push_back({line[i], before, mitre});
            stations.push_back({line[i], after, mitre});
        }
    }
    return stations;
}

// Adds both ends, so `edges` must be at least 1 and gives one station more than that. A radius of
// zero leaves the stations on one point with different normals, which is a sharp crease.
void AddArc(std::vector<Station>& stations, vec2 centre, float radius, vec2 degrees, int edges) {
    for (int i = 0; i <= edges; ++i) {
        const vec2 normal = Direction(Lerp(degrees.x, degrees.y, Fraction(i, edges)));
        stations.push_back({centre + normal * radius, normal});
    }
}

// Each station becomes a row of `sides` points round the y axis. At a radius of zero a row shrinks
// to one point, and half of each quad beside it is dropped.
Geometry Revolve(std::span<const Station> profile, int sides) {
    std::vector<Point> rows;
    for (const Station& station : profile) {
        for (int i = 0; i < sides; ++i) {
            // Half a step round, so that a four-sided shape faces the axes.
            const vec2 out = Direction(360 * Fraction(2 * i + 1, 2 * sides));
            const auto turned = [&](vec2 flat) { return vec3(flat.x * out.x, flat.y, flat.x * out.y); };
            rows.push_back({turned(station.position), turned(station.normal)});
        }
    }
    Geometry result;
    result.AddGrid(rows, sides, true);
    return result;
}

// The sum is twice the signed area, of which only the sign matters. RightOf and the ear test in
// AddFace both need this direction.
std::vector<vec2> Anticlockwise(std::span<const vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    std::vector<vec2> ordered(outline.begin(), outline.end());
    if (area < 0) std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

// Fills an anticlockwise outline by cutting off one corner after another, the shortest cut first.
void AddFace(Geometry& geometry, std::span<const vec2> outline, float z, float facing) {
    std::vector<std::uint32_t> left(outline.size());
    // The numbering starts at the current point count, so it has to come before the corners are
    // added.
    std::iota(left.begin(), left.end(), static_cast<std::uint32_t>(geometry.points.size()));
    for (const vec2 corner : outline)
        geometry.points.push_back({{corner, z}, {0, 0, facing}});

    const auto at = [&](size_t i) { return vec2(geometry.points[left[i % left.size()]].position); };
    const auto isEar = [&](size_t i) {
        const vec2 a = at(i), b = at(i + 1), c = at(i + 2);
        // A corner that bends inwards or runs straight on cannot be cut off.
        if (Cross(b - a, c - b) <= 0) return false;
        // No other remaining corner may lie in the triangle. One on its border counts as inside.
        for (size_t other = i + 3; other < i + left.size(); ++other) {
            const vec2 p = at(other);
            if (Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0)
                return false;
        }
        return true;
    };
    // Each pass removes one corner, so an outline of five takes three passes. If no ear is found,
    // `best` stays 0 and the loop still ends.
    while (left.size() >= 3) {
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < left.size(); ++i) {
            const float cut = glm::distance(at(i), at(i + 2));
            if (cut < shortest && isEar(i)) std::tie(best, shortest) = std::pair(i, cut);
        }
        // The tip is the middle corner of the ear, the one that its cut separates from the rest.
        const size_t tip = (best + 1) % left.size();
        geometry.AddTriangle(left[best], left[tip], left[(best + 2) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

// One circle of a tube. `lean` tips its normals along the tube, in degrees.
void AddRing(std::vector<Point>& rows, vec4 centre, vec3 along, vec3 across, float lean, int sides) {
    // A lean of 0 points the normals straight out from the tube. At 90 degrees either way the ring
    // shrinks to a single point, one radius ahead of or behind the centre, which closes a round
    // end. `across` must be a unit vector at right angles to `along`.
    const vec2 tip = Direction(lean);
    for (int i = 0; i < sides; ++i) {
        const vec2 round = Direction(360 * Fraction(i, sides));
        const vec3 normal = (across * round.x + glm::cross(along, across) * round.y) * tip.x + along * tip.y;
        rows.push_back({vec3(centre) + normal * centre.w, normal});
    }
}

}  // namespace

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const vec3 pa = points[a].position, pb = points[b].position, pc = points[c].position;
    // The shortest side is tested, which catches the quads that collapse at poles and creases.
    if (std::min({glm::distance(pa, pb), glm::distance(pb, pc), glm::distance(pc, pa)}) < kWeldDistance)
        return;
    const vec3 outward = points[a].normal + points[b].normal + points[c].normal;
    // Afterwards the cross product of the sides agrees with the summed normals. Facet takes its
    // normals from this order.
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// `rows` must hold a whole number of rows. Three wrapped rows of four points make eight quads, or
// sixteen triangles before any are dropped.
void Geometry::AddGrid(std::span<const Point> rows, int columns, bool wrap) {
    const auto width = static_cast<std::uint32_t>(columns);
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), rows.begin(), rows.end());
    // The last row has none after it to join, so the loop stops one row early. AddTriangle adds no
    // points, so the bound stays put.
    for (std::uint32_t row = first; row + width < points.size(); row += width) {
        for (std::uint32_t i = 0; i < (wrap ? width : width - 1); ++i) {
            const std::uint32_t a = row + i, b = row + (i + 1) % width;
            AddTriangle(a, b, a + width);
            AddTriangle(b, b + width, a + width);
        }
    }
}

void Geometry::Transform(const mat4& matrix) {
    const glm::mat3 axes(matrix);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a matrix that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    for (Point& point : points)
        point = {matrix * vec4(point.position, 1), Normalized(normalAxes * point.normal)};
    // A mirroring matrix has a negative determinant and turns triangles inside out. Swapping two
    // corners of each turns them back.
    if (glm::determinant(axes) >= 0) return;
    for (size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i], indices[i + 1]);
}

void Geometry::Roughen(float amount, std::uint32_t seed) {
    Noise noise(seed);
    // Points on the same corner but with different normals must share one offset, or the surface
    // would split at its creases. Normals are left as they were.
    std::map<WeldKey, vec3> offsets;
    for (Point& point : points)
        point.position +=
            offsets.try_emplace(KeyOf(point.position), noise.Within(vec3(amount))).first->second;
}

void Geometry::Facet() {
    // Corners can no longer be shared once each triangle has its own normal, so there will be as
    // many points as indices.
    std::vector<Point> corners;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const vec3 a = points[indices[i]].position;
        const vec3 b = points[indices[i + 1]].position;
        const vec3 c = points[indices[i + 2]].position;
        const vec3 normal = Normalized(glm::cross(Normalized(b - a), Normalized(c - a)));
        corners.insert(corners.end(), {{a, normal}, {b, normal}, {c, normal}});
    }
    points = std::move(corners);
    // The points now lie in index order, so the indices simply count up from zero.
    std::iota(indices.begin(), indices.end(), 0u);
}

Geometry Geometry::Hull() const {
    // Normals within about 2.6 degrees of each other count as one direction.
    constexpr float kSameDirection = 0.999f;
    Geometry hull;
    std::map<WeldKey, std::uint32_t> welded;
    std::vector<std::vector<vec3>> normalsAt;
    // Reading the indices from the back turns each triangle (a, b, c) into (c, b, a), which faces
    // it the other way.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        const Point& point = points[*index];
        // The value offered is the index that the point gets if it is new, so the point must be
        // added right after.
        const auto [entry, isNew] = welded.try_emplace(KeyOf(point.position), hull.points.size());
        if (isNew) {
            hull.points.push_back(point);
            normalsAt.emplace_back();
        }
        auto& normals = normalsAt[entry->second];
        const auto same = [&](vec3 known) { return glm::dot(known, point.normal) > kSameDirection; };
        // Each direction counts once, however many triangles share it. The corner of a box thus
        // gets the even diagonal of its three faces, not one pulled towards a face that was split
        // in two there.
        if (std::none_of(normals.begin(), normals.end(), same)) normals.push_back(point.normal);
        hull.indices.push_back(entry->second);
    }
    for (size_t i = 0; i < hull.points.size(); ++i)
        hull.points[i].normal =
            Normalized(std::accumulate(normalsAt[i].begin(), normalsAt[i].end(), vec3(0)));
    return hull;
}

int Detail::Edges(float radius, float degrees) const {
    // An edge strays from its arc by about radius * (pi / n)^2 / 2, and this solves that for n. A
    // radius of 1 and a tolerance of 0.01 need 22.2 edges, so a quarter circle gets 5.55, rounded
    // to 6.
    const float needed =
        std::clamp<float>(kPi * std::sqrt(radius / (2 * tolerance)), kFewestEdges, kMostEdges);
    return std::max(1, RoundToInt((sides > 0 ? static_cast<float>(sides) : needed) * degrees / 360));
}

namespace geometry {

Geometry Ellipsoid(vec3 radii, Detail detail) {
    std::vector<Station> profile;
    // One edge from pole to pole would run along the axis and enclose nothing, hence at least two.
    // The unit sphere is stretched later, so the real radii decide how finely it is cut.
    AddArc(profile, {0, 0}, 1, {-90, 90},
           std::max(2, detail.Edges(std::max({radii.x, radii.y, radii.z}), 180)));
    Geometry result = Revolve(profile, detail.Edges(std::max(radii.x, radii.z)));
    result.Transform(Compose(vec3(0), kNoRotation, radii));
    return result;
}

Geometry RoundedBox(vec3 size, float rounding, Detail detail) {
    // A sphere cut into eight, with each piece moved to its corner.
    rounding = std::min(rounding, std::min({size.x, size.y, size.z}) / 2);
    // The centre of the sphere piece at a corner: a size of 2 with a rounding of 0.5 puts it 0.5
    // out along each axis.
    const vec3 corner = size / 2.0f - rounding;
    // Without rounding, one edge per quarter is still needed, to give neighbouring sides their own
    // normals at one position.
    const int edges = rounding > 0 ? detail.Edges(rounding, 90) : 1;
    std::vector<Point> rows;
    const auto addRow = [&](float latitude, vec3 reach) {
        const vec2 rise = Direction(latitude);
        for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // The signs of the quarter's diagonal, such as (-1, 1) for the second, choose the
            // corner that its points move to.
            const vec2 side = glm::sign(Direction(quarter + 45));
            for (int i = 0; i <= edges; ++i) {
                const vec2 out = Direction(quarter + 90 * Fraction(i, edges)) * rise.x;
                const vec3 normal(out.x, rise.y, out.y);
                rows.push_back({reach * vec3(side.x, 1, side.y) + normal * rounding, normal});
            }
        }
    };
    // With no reach sideways this row lies on one point, in the middle of the bottom, and so
    // closes it.
    addRow(-90, {0, -corner.y, 0});
    for (int i = edges; i >= 0; --i)
        addRow(-90 * Fraction(i, edges), corner * vec3(1, -1, 1));
    // Latitude 0 is laid a second time, now at the upper corners. The strip between the two rows
    // is the upright side.
    for (int i = 0; i <= edges; ++i)
        addRow(90 * Fraction(i, edges), corner);
    addRow(90, {0, corner.y, 0});

    Geometry result;
    result.AddGrid(rows, 4 * (edges + 1), true);
    return result;
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float rounding, Detail detail) {
    // How far the side's normal tilts upwards. A cone with a bottom radius of 1 and a height of 1
    // gives 45 degrees.
    const float slope = glm::degrees(std::atan2(bottomRadius - topRadius, height));
    std::vector<Station> profile{{{0, -height / 2}, {0, -1}}};
    const auto addRim = [&](float radius, float side, vec2 degrees) {
        const float turn = degrees.y - degrees.x;
        // The rounding touches the side and the cap this far from where they would have met.
        const float setback = std::tan(glm::radians(turn / 2));
        // Keeps the rounding from passing the axis or half the height. On a straight cylinder the
        // setback is 1, so a rounding of 0.5 on a radius of 0.3 and a height of 2 becomes 0.3. The
        // tip of a cone gets 0 and stays sharp.
        const float fitting = std::min({rounding, radius / setback, height / 2 / setback});
        AddArc(profile, {radius - fitting * setback, side * (height / 2 - fitting)}, fitting, degrees,
               fitting > 0 ? detail.Edges(fitting, turn) : 1);
    };
    // The lower rim ends on the side's normal and the upper one starts on it, so the side between
    // them is shaded evenly.
    addRim(bottomRadius, -1, {-90, slope});
    addRim(topRadius, 1, {slope, 90});
    profile.push_back({{0, height / 2}, {0, 1}});
    return Revolve(profile, detail.Edges(std::max(bottomRadius, topRadius)));
}

// No caps are added: a profile that does not begin and end on the axis leaves a hole there.
Geometry Lathe(std::span<const vec2> profile, Detail detail) {
    float widest = 0;
    for (const vec2 point : profile)
        widest = std::max(widest, point.x);
    return Revolve(Stations(profile, false), detail.Edges(widest));
}

Geometry Tube(std::span<const vec4> path, Detail detail) {
    float widest = 0;
    for (const vec4 point : path)
        widest = std::max(widest, point.w);
    const int sides = detail.Edges(widest);

    std::vector<Point> rows;
    // The path needs at least two points. Only the first ring takes its sideways direction from
    // here.
    vec3 across = LookRotation(path[1] - path[0]) * kRight;
    for (size_t i = 0; i < path.size(); ++i) {
        // Inner points look from the one before to the one after, which halves the bend between
        // segments. The ends use their only segment.
        const vec4 step = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const vec3 along = Normalized(step);
        // Carrying the last direction over and straightening it against the new one keeps the tube
        // from twisting between rings.
        across = Normalized(across - along * glm::dot(across, along));
        // Where the tube narrows, the normals lean forward: losing 1 of radius over a length of 1
        // gives 45 degrees.
        const float lean = glm::degrees(std::atan2(-step.w, glm::length(vec3(step))));
        const int capEdges = detail.Edges(path[i].w, 90);
        // The first cap runs from its pole to the rim, and the last one from the rim to its pole.
        // Each reaches one radius beyond its end of the path.
        for (int k = capEdges; i == 0 && k > 0; --k)
            AddRing(rows, path[i], along, across, Lerp(lean, -90.0f, Fraction(k, capEdges)), sides);
        AddRing(rows, path[i], along, across, lean, sides);
        for (int k = 1; i + 1 == path.size() && k <= capEdges; ++k)
            AddRing(rows, path[i], along, across, Lerp(lean, 90.0f, Fraction(k, capEdges)), sides);
    }
    Geometry result;
    result.AddGrid(rows, sides, true);
    return result;
}

Geometry Torus(float radius, float thickness, float degrees, Detail detail) {
    if (degrees >= 360) {
        std::vector<Station> profile;
        AddArc(profile, {radius, 0}, thickness, {0, 360}, detail.Edges(thickness));
        return Revolve(profile, detail.Edges(radius + thickness));
    }
    // A single edge would make a straight tube between the ends of the arc.
    const int edges = std::max(2, detail.Edges(radius + thickness, degrees));
    std::vector<vec4> path;
    for (int i = 0; i <= edges; ++i) {
        // Angles spread evenly about 90 degrees, which is +z: an arc of 180 runs from 0 to 180.
        const vec2 out = Direction(90 + degrees * (Fraction(i, edges) - 0.5f)) * radius;
        path.emplace_back(out.x, 0, out.y, thickness);
    }
    return Tube(path, detail);
}

Geometry Extrusion(std::span<const vec2> outline, float depth, float rounding) {
    rounding = std::min(rounding, depth / 2);
    const std::vector<Station> stations = Stations(Anticlockwise(outline), true);
    std::vector<vec2> face;
    for (const Station& station : stations) {
        // Moves inwards from both edges by the rounding: a corner at (1, 1) with a mitre of (1, 1)
        // and a rounding of 0.2 lands on (0.8, 0.8).
        const vec2 corner = station.position - station.mitre * rounding;
        // A crease has two stations on one spot, but the face needs that corner once.
        if (face.empty() || face.back() != corner) face.push_back(corner);
    }
    std::vector<Point> rows;
    const auto addFaceRim = [&](float side) {
        for (const Station& station : stations)
            rows.push_back({{station.position - station.mitre * rounding, side * depth / 2}, {0, 0, side}});
    };
    // Four rows follow from back to front: rim, side, side, rim. Without rounding, a rim and its
    // side row coincide and the bevel between them is dropped.
    addFaceRim(-1);
    for (const float side : {-1.0f, 1.0f})
        for (const Station& station : stations)
            rows.push_back({{station.position, side * (depth / 2 - rounding)}, {station.normal, 0}});
    addFaceRim(1);

    Geometry result;
    result.AddGrid(rows, static_cast<int>(stations.size()), true);
    // The faces bring their own points, since the grid only joins the rims to the sides.
    AddFace(result, face, -depth / 2, -1);
    AddFace(result, face, depth / 2, 1);
    return result;
}

Geometry Polygon(std::span<const vec2> outline) {
    Geometry result;
    AddFace(result, Anticlockwise(outline), 0, -1);
    return result;
}

Geometry Disc(float radius, Detail detail) {
    // The inner row lies wholly on the centre, so each side yields one triangle.
    const std::array profile{Station{{radius, 0}, {0, 1}}, Station{{0, 0}, {0, 1}}};
    return Revolve(profile, detail.Edges(radius));
}

}  // namespace geometry
}  // namespace mm
