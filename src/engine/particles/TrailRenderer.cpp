/*
 * Records where the object has been and draws a ribbon through those points, its width turned to
 * the camera. LateUpdate ages the points, drops old ones from the front and adds the object's
 * place; Draw walks them from oldest to newest.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/RenderPass.h"

namespace mm {
namespace {

constexpr float kShortestStep = 0.02f;

}  // namespace

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : points)
        point.age += Time::Delta();
    // One point past its time stays, so that the tail ends in a tip.
    while (!points.empty() && points[std::min<size_t>(1, points.size() - 1)].age >= seconds)
        points.erase(points.begin());
    const vec3 here = Node().Position();
    // An object at rest adds no points, so its ribbon wears away.
    if (emitting && (points.empty() || glm::distance(points.back().position, here) > kShortestStep))
        points.push_back({here, 0});
}

void TrailRenderer::Draw(RenderPass& pass) const {
    const mat4 space = pass.FromWorld();
    const auto placeOf = [&](size_t i) { return vec3(space * vec4(points[i].position, 1)); };
    const vec2 white = Sprite().Uv().Center();
    std::array<Vertex2D, 4> quad;
    for (size_t i = 0; i < points.size(); ++i) {
        const vec3 place = placeOf(i);
        const vec3 along = placeOf(std::min(i + 1, points.size() - 1)) - placeOf(i == 0 ? 0 : i - 1);
        const float worn = Clamp01(points[i].age / seconds);
        // Lies across both the ribbon and the line of sight, and shrinks with age: width 0.15 at
        // half its time gives 0.0375 to each side.
        const vec3 side =
            Normalized(glm::cross(Normalized(along), place - pass.View().eye)) * width / 2.0f * (1 - worn);
        const auto left = pass.Project(place - side, false), right = pass.Project(place + side, false);
        if (!left || !right) return;
        const PackedColor color = Premultiplied(Evaluate(colors, worn), additive);
        // The last edge becomes the first of this quad; the oldest point has none to join.
        quad = {quad[3], quad[2], Vertex2D{*right, white, color}, Vertex2D{*left, white, color}};
        if (i > 0) pass.Sprites().AddQuad(AtlasTexture(), pass.Clip(), quad);
    }
}

}  // namespace mm
