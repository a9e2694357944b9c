/*
 * Turns a shape from a model file into what a mesh is built of. Check comes first and stops a file
 * whose members break a rule; Build and Placements read the same members without testing them
 * again. Build makes the geometry once, about the shape's own origin, and Placements lists the
 * matrices at which that geometry stands within its joint. Neither changes the shape, so the same
 * file gives the same result at each call.
 */
#include "engine/render/ModelFile.h"

#include "engine/render/Noise.h"

namespace mm::modelfile {
namespace {

constexpr int kMostSmoothing = 4;

// The first kind that is set wins, and Extrusion takes whatever is left. That holds because Check
// lets through just one kind, and Build is not called for a model.
Geometry Primitive(const Shape& shape, Detail detail) {
    using namespace geometry;
    if (shape.sphere) return Ellipsoid(*shape.sphere, detail);
    if (shape.box) return RoundedBox(*shape.box, shape.round, detail);
    if (shape.cone) return Cylinder(shape.cone->x, 0, shape.cone->y, shape.round, detail);
    if (shape.torus) return Torus(shape.torus->x, shape.torus->y, shape.arc, detail);
    if (shape.disc) return Disc(*shape.disc, detail);
    if (shape.capsule) {
        // The length counts the round ends, so the ends' centres lie a radius further in. A radius
        // of 0.5 and a length of 2 put them at -0.5 and 0.5.
        const float radius = shape.capsule->x, reach = shape.capsule->y / 2 - radius;
        return Tube(std::array{vec4(0, -reach, 0, radius), vec4(0, reach, 0, radius)}, detail);
    }
    // With two numbers the first and the last but one are the same entry: {0.5, 2} is straight,
    // while {0.5, 0.2, 2} tapers from 0.5 to 0.2.
    if (const auto& sizes = shape.cylinder; !sizes.empty())
        return Cylinder(sizes.front(), sizes[sizes.size() - 2], sizes.back(), shape.round, detail);
    if (!shape.lathe.empty()) return Lathe(Smoothed(shape.lathe, shape.smooth, false), detail);
    if (!shape.tube.empty()) return Tube(Smoothed(shape.tube, shape.smooth, false), detail);
    if (!shape.polygon.empty()) return Polygon(Smoothed(shape.polygon, shape.smooth, true));
    return Extrusion(Smoothed(shape.extrude, shape.smooth, true), shape.depth, shape.round);
}

// Replaces each placement by one for every entry of `moves`.
void Multiply(std::vector<mat4>& placements, const std::vector<mat4>& moves) {
    // No moves means that the placements stay as they are. The loops below would leave none.
    if (moves.empty()) return;
    std::vector<mat4> result;
    // The move is applied last, in the joint's space, so a turn swings a shape around the joint's
    // axis and not around its own middle.
    for (const mat4& move : moves)
        for (const mat4& placement : placements)
            result.push_back(move * placement);
    placements = std::move(result);
}

mat4 Standing(vec3 at, float scale, float turn) {
    return Compose(at, AngleAxis(turn, kUp), vec3(scale));
}

}  // namespace

void Shape::Check(const Json& json) const {
    int kinds = 0;
    for (const char* kind : {"sphere", "box", "capsule", "cone", "torus", "disc", "cylinder", "lathe",
                             "extrude", "polygon", "tube", "model"})
        kinds += json.Has(kind);
    json.Require(kinds == 1, "must be exactly one kind of shape");
    // Judges a member only if the file has it, so a default may lie outside the range: `sides` is
    // 0 when left out, but a written 0 fails. The conditions are worked out even for absent
    // members and must stand that, as `disc > 0.0f` does by being false for an empty optional.
    const auto needs = [&](const char* member, bool condition, const char* reason) {
        if (json.Has(member)) json[member].Require(condition, reason);
    };
    const auto isPositive = [](vec3 sizes) { return std::min({sizes.x, sizes.y, sizes.z}) > 0; };
    needs("sphere", sphere && isPositive(*sphere), "must be above 0");
    needs("box", box && isPositive(*box), "must be above 0");
    needs("cone", cone && isPositive({*cone, 1}), "must be above 0");
    needs("torus", torus && isPositive({*torus, arc}), "must be above 0");
    needs("disc", disc > 0.0f, "must be above 0");
    needs("scale", isPositive(scale), "must be above 0");
    needs("capsule", capsule && capsule->x > 0 && capsule->y > 2 * capsule->x,
          "must be a radius and a length of more than twice that");
    needs("cylinder", (cylinder.size() == 2 || cylinder.size() == 3) && cylinder.back() > 0,
          "must be one or two radii and a height");
    needs("lathe", lathe.size() >= 2, "needs two points or more");
    needs("tube", tube.size() >= 2, "needs two points or more");
    needs("extrude", extrude.size() >= 3, "needs three points or more");
    needs("polygon", polygon.size() >= 3, "needs three points or more");
    needs("model", !model.empty(), "must name a model");
    needs("sides", sides >= 3, "must be 3 or more");
    needs("smooth", smooth <= kMostSmoothing, "must be 4 or less");
    needs("instanced", !model.empty(), "is only for a model");
    // Placements reads three numbers unasked and up to two more, so the length has to be settled
    // here.
    for (const auto& copy : copies)
        needs("copies", copy.size() >= 3 && copy.size() <= 5,
              "must each be x, y, z and at most a scale and a turn");
    // The parsed colour is dropped; the call is there to fail on a malformed one.
    if (color.starts_with('#')) json["color"].As<Color>();
    if (top.starts_with('#')) json["top"].As<Color>();
    json["color"].Require(!model.empty() || !color.empty(), "is missing");
}

Geometry Shape::Build(float tolerance) const {
    Geometry geometry = Primitive(*this, {tolerance, sides});
    // The seed comes from the position, so two like stones in different places usually differ, yet
    // one keeps its seed at every tolerance. A sum of 0.35 gives 350.
    if (rough > 0)
        geometry.Roughen(rough, static_cast<std::uint32_t>(RoundToInt(1000 * (at.x + at.y + at.z))));
    if (flat || (box && round == 0)) geometry.Facet();
    return geometry;
}

// The steps multiply: 3 around, 2 copies, a scatter of 4 and a mirror make 48 placements. Their
// order matters, as each step moves what the earlier ones made.
std::vector<mat4> Shape::Placements() const {
    std::vector<mat4> placements{Compose(at, Euler(rot), scale)};
    std::vector<mat4> moves;
    // 4 gives turns of 0, 90, 180 and 270 degrees; the default 1 gives a single turn of 0, which
    // changes nothing.
    for (int i = 0; i < around; ++i)
        moves.push_back(Standing(vec3(0), 1, 360.0f * static_cast<float>(i) / static_cast<float>(around)));
    Multiply(placements, moves);

    moves.clear();
    for (const auto& n : copies)
        moves.push_back(Standing({n[0], n[1], n[2]}, n.size() > 3 ? n[3] : 1, n.size() > 4 ? n[4] : 0));
    Multiply(placements, moves);

    if (scatter) {
        // Each copy turns and grows where it stands.
        Noise noise(static_cast<std::uint32_t>(scatter->seed));
        // The exchange empties the list before the loop, which then fills it anew while reading
        // the old one. A count of 0 leaves no placement.
        for (const mat4& placement : std::exchange(placements, {})) {
            for (int i = 0; i < scatter->count; ++i) {
                // The x drawn here is replaced below, but its draw still advances the noise.
                // Adding, dropping or reordering draws rearranges existing scatters.
                vec3 shift = noise.Within(scatter->within);
                // One copy to each strip along x, which leaves neither heaps nor bare stretches.
                const float strip =
                    (static_cast<float>(i) + noise.Value()) / static_cast<float>(scatter->count);
                // For copy 1 of 4 and a draw of 0.5 the strip is 0.375, which is -0.5 when
                // `within.x` is 2.
                shift.x = Lerp(-scatter->within.x, scatter->within.x, strip);
                const float size = noise.Range(scatter->scale.x, scatter->scale.y);
                const float turn = noise.Range(-scatter->turn, scatter->turn);
                placements.push_back(Standing(vec3(placement[3]) + shift, size, turn) *
                                     mat4(glm::mat3(placement)));
            }
        }
    }
    // Comes last so that the right side is an exact reflection of the left, scattered copies
    // included.
    if (mirror) Multiply(placements, {mat4(1), kMirror});
    return placements;
}

}  // namespace mm::modelfile
