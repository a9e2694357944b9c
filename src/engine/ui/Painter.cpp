/*
 * Turns sprites and quads in an object's own units into triangles in pixels for a DrawList. Quad
 * and Turned end in Fill, which drops what is clear or outside the clip and cuts the rest as a
 * Polygon: by the fill's cuts, then the rounded corners, then the clip. Emit gives the surviving
 * corners their colours and picks the draw call. Cuts, shade, additive and cornerRadius are state
 * of the painter, so they must be set before the drawing they are to affect.
 */
#include "engine/ui/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Atlas.h"

namespace mm {
namespace {

constexpr int kFacetsPerCorner = 8;
// A quad, and a corner more for every line that can cut it: the fill's, the clip's and the rounding's.
constexpr size_t kMaxCorners = 4 + 2 + 4 + 4 * kFacetsPerCorner;

// A plain fill that covers at least this share of the screen is drawn by a call of its own, which looks up no
// picture. Smaller ones are not worth the extra call, and sample the atlas's white.
constexpr float kPlainCallShare = 1.0f / 32;

// Triangles 0 1 2, 0 2 3 and so on; the first index of each is the 0 that the array starts with.
constexpr auto kFan = [] {
    std::array<std::uint32_t, 3 * (kMaxCorners - 2)> indices{};
    for (std::uint32_t triangle = 0; triangle < kMaxCorners - 2; ++triangle) {
        indices[3 * triangle + 1] = triangle + 1;
        indices[3 * triangle + 2] = triangle + 2;
    }
    return indices;
}();

// Of a convex polygon.
float Area(std::span<const Vertex2D> corners) {
    // Sums cross products along the edges, which come to twice the area, negative when the corners
    // run clockwise.
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const vec2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

}  // namespace

// A convex shape that lines cut smaller.
class Painter::Polygon {
public:
    explicit Polygon(std::span<const Corner> initial) {
        for (const Corner& corner : initial)
            Append(corner);
    }

    std::span<const Corner> Corners() const { return {corners.data(), count}; }

    // Keeps the points where dot(position, normal) is at least `limit`.
    void Keep(vec2 normal, float limit) {
        // A copy, because Append writes over the corners being read.
        const Polygon before(Corners());
        count = 0;
        for (size_t i = 0; i < before.count; ++i) {
            const Corner &from = before.corners[i], &to = before.corners[(i + 1) % before.count];
            const float fromDepth = glm::dot(from.position, normal) - limit;
            const float toDepth = glm::dot(to.position, normal) - limit;
            if (fromDepth >= 0) Append(from);
            // The edge does not cross the line. An end that lies on it gives 0 and is kept as a
            // corner in its own turn, so it is not added twice.
            if (fromDepth * toDepth >= 0) continue;
            // Depths of 2 and -6 cross a quarter of the way along.
            const float t = fromDepth / (fromDepth - toDepth);
            Append({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }

private:
    void Append(const Corner& corner) {
        // A line adds at most one corner to a convex shape, which is what kMaxCorners counts on;
        // corners past it are dropped.
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Corner, kMaxCorners> corners;
    size_t count = 0;
};

Painter::Painter(DrawList& list, const RectTransform& rect, const UiScope& scope)
    : Painter(list, Frame::OnCanvas(rect.Node().WorldMatrix()), rect.LocalBox(), scope) {}

Painter::Painter(DrawList& list, const Frame& frame, Box localBox, const UiScope& scope)
    : list(list),
      texture(AtlasTexture()),
      scope(scope),
      localBox(localBox),
      origin(frame.origin),
      right(frame.right),
      up(frame.up) {}

float Painter::PixelsPerUnit() const {
    // The side of a square as large as the area that one unit square covers in pixels, so turning
    // or mirroring does not change it.
    return std::sqrt(std::abs(right.x * up.y - right.y * up.x));
}

void Painter::Sliced(Sprite sprite, Box box, Color color, float borderScale) {
    const Margins border = sprite.Border();
    if (border.Total() == vec2(0)) return Stretched(sprite, box, color);
    // Shrinks the borders when both do not fit: 40 and 40 in a height of 60 give a scale of 0.75.
    for (const Axis axis : {kHorizontal, kVertical})
        if (border.Total()[axis] > 0)
            borderScale = std::min(borderScale, box.Size()[axis] / border.Total()[axis]);

    const Box uv = sprite.Uv();
    const vec2 uvPerUnit = uv.Size() / sprite.Size();
    const std::array edges{box.min, box.min + border.LowerLeft() * borderScale,
                           box.max - border.UpperRight() * borderScale, box.max};
    // Takes no borderScale, so that a shrunken border still shows its whole picture.
    const std::array uvs{uv.min, uv.min + border.LowerLeft() * uvPerUnit,
                         uv.max - border.UpperRight() * uvPerUnit, uv.max};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            Quad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
}

void Painter::Turned(Sprite sprite, vec2 center, vec2 size, float degrees, Color color) {
    const vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const vec2 x = direction * size.x / 2.0f, y = vec2(-direction.y, direction.x) * size.y / 2.0f;
    const Box uv = sprite.Uv();
    Fill({{{center - x - y, uv.min},
           {center + x - y, {uv.max.x, uv.min.y}},
           {center + x + y, uv.max},
           {center - x + y, {uv.min.x, uv.max.y}}}},
         color, {1, 0});
}

void Painter::Quad(Box box, Box uv, Color color, vec2 ramp) {
    if (box.IsEmpty()) return;
    Fill({{{box.min, uv.min},
           {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}},
           {box.max, uv.max},
           {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}}}},
         color, ramp);
}

void Painter::Fill(const std::array<Corner, 4>& corners, Color color, vec2 ramp) {
    if (color.a <= 0) return;
    Box bounds{ToScreen(corners[0].position), ToScreen(corners[0].position)};
    for (const Corner& corner : corners) {
        const vec2 pixel = ToScreen(corner.position);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    const Box shown = bounds.Intersect(scope.clip);
    if (shown.IsEmpty()) return;
    if (shown == bounds && cutCount == 0 && cornerRadius <= 0) return Emit(corners, color, ramp);

    Polygon polygon(corners);
    for (const auto& [point, normal] : std::span(cuts).first(cutCount))
        polygon.Keep(normal, glm::dot(point, normal));
    if (cornerRadius > 0) RoundCorners(polygon);
    CutToClip(polygon, bounds);
    Emit(polygon.Corners(), color, ramp);
}

void Painter::RoundCorners(Polygon& polygon) const {
    const vec2 half = localBox.Size() / 2.0f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    for (int facet = 0; facet < 4 * kFacetsPerCorner; ++facet) {
        const float angle = static_cast<float>(facet) * kPi / (2 * kFacetsPerCorner);
        const vec2 inward{std::cos(angle), std::sin(angle)};
        // The distance from the centre to the line that touches the rounded box in this direction.
        // With halves of 50 and 30 and a radius of 10 it is 50 sideways, the box's own edge, and
        // about 52.4 at 45 degrees, where the sharp corner would reach 56.6.
        const float reach = glm::dot(half - radius, glm::abs(inward)) + radius;
        polygon.Keep(inward, glm::dot(localBox.Center(), inward) - reach);
    }
}

void Painter::CutToClip(Polygon& polygon, const Box& bounds) const {
    for (const Axis axis : {kHorizontal, kVertical}) {
        // A point's pixel on this axis is origin + dot(point, normal), so the clip's edges become
        // limits on that product: an origin of 100 and a clip from 140 keep 40 and more.
        const vec2 normal{right[axis], up[axis]};
        if (bounds.min[axis] < scope.clip.min[axis])
            polygon.Keep(normal, scope.clip.min[axis] - origin[axis]);
        if (bounds.max[axis] > scope.clip.max[axis])
            polygon.Keep(-normal, origin[axis] - scope.clip.max[axis]);
    }
}

void Painter::Emit(std::span<const Corner> corners, Color color, vec2 ramp) {
    // Also keeps the unsigned `size() - 2` below from wrapping round.
    if (corners.size() < 3) return;
    color.a *= scope.alpha;
    const PackedColor plain = Premultiplied(color, additive);
    std::array<Vertex2D, kMaxCorners> vertices;
    for (size_t i = 0; i < corners.size(); ++i) {
        const vec3 place = ToScreen(corners[i].position);
        vertices[i] = {place, corners[i].uv, plain, ramp, place.z};
        if (shade && !localBox.IsEmpty()) {
            // Measured over the object's rectangle rather than the quad, so the nine parts of a
            // sliced sprite share one gradient; what lies outside takes the nearer end's colour.
            const vec2 across = (corners[i].position - localBox.min) / localBox.Size();
            vertices[i].color = Premultiplied(
                color * Lerp(shade->atMin, shade->atMax, Clamp01(across[shade->axis])), additive);
        }
    }
    const std::span shown = std::span(vertices).first(corners.size());
    const std::span triangles = std::span(kFan).first(3 * (corners.size() - 2));
    const Box screen{{0, 0}, list.screenSize};
    // On a 1080 by 1920 screen the share comes to 64800 pixels, such as 270 by 240.
    if (IsPlain(corners) && Area(shown) >= kPlainCallShare * screen.Size().x * screen.Size().y)
        list.AddPlain(screen, shown, triangles);
    else
        list.AddTriangles(texture, screen, shown, triangles);
}

bool Painter::IsPlain(std::span<const Corner> corners) const {
    const Box white = Atlas::Get().White().uv;
    const Box within{glm::min(white.min, white.max), glm::max(white.min, white.max)};
    // The white box is convex, so when the corners lie within it, everything between them does
    // too.
    return std::ranges::all_of(corners, [&](const Corner& corner) { return within.Contains(corner.uv); });
}

}  // namespace mm
