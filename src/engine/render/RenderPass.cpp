/*
 * Gathers the meshes, ground shadows and sprites of one view and writes them to a draw list. Begin
 * sets the lens, the clip and the list, and has to come before anything is added or asked; the
 * additions wait in groups and batches until End puts them out in drawing order. Like meshes of
 * one bone are merged into a group on the way. Points and matrices given to the pass must be in
 * the lens's space, which MatrixOf provides for scene objects.
 */
#include "engine/render/RenderPass.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Shared.h"
#include "engine/scene/SceneObject.h"

namespace mm {
namespace {

// How many outlines fit across and along the screen; the tighter of the two decides their width.
constexpr vec2 kOutlinesPerScreen{200, 356};
// What is shown inside the UI is looked at closely, and has the frame to itself.
constexpr float kInsetDetail = 2.5f;
constexpr int kShadowTexels = 64;
constexpr float kShadowOpacity = 0.36f;
// A ground shadow is the colour of the shade, multiplied by itself this often.
constexpr float kShadowDepth = 5;
// The outer share of a shadow's radius, over which it fades.
constexpr float kShadowSoftness = 0.3f;
// Clear of the ground and of what is painted on it.
constexpr float kShadowLift = 0.04f;

// The last row of such a matrix is 0, 0, 0, 1, so three rows carry everything.
MeshPose PoseOf(const mat4& matrix) {
    const mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

}  // namespace

RenderPass::RenderPass() {
    shadowTexture.size = ivec2(kShadowTexels);
    for (int y = 0; y < kShadowTexels; ++y) {
        for (int x = 0; x < kShadowTexels; ++x) {
            // Runs from -1 at the first texel to 1 at the last, so the circle touches the
            // texture's edges and its corners stay empty.
            const float out = glm::length(vec2(x, y) / (kShadowTexels - 1.0f) * 2.0f - 1.0f);
            // Full up to 0.7 of the radius, half at 0.85 and nothing from 1 outwards.
            const float cover = glm::smoothstep(0.0f, kShadowSoftness, 1 - out);
            // The same value goes into colour and alpha, which makes the texture premultiplied
            // like the tint it is drawn with.
            shadowTexture.pixels.insert(shadowTexture.pixels.end(), 4,
                                        static_cast<std::uint8_t>(cover * 255));
        }
    }
}

void RenderPass::Begin(DrawList& target, const Lens& view, Box area, std::optional<mat4> toLensSpace) {
    list = &target;
    lens = view;
    clip = area;
    space = toLensSpace;
    // The conjugate of a unit quaternion is its inverse. In view space the eye is at the origin
    // and z grows ahead of it.
    const quat back = glm::conjugate(lens.rotation);
    worldToView = Compose(back * -lens.eye, back, vec3(1));
    const vec2 fit = vec2(list->screenSize) / kOutlinesPerScreen;
    outlinePixels = std::min(fit.x, fit.y);

    const Lighting& lighting = Shared<Lighting>();
    const vec3 dusk = glm::pow(vec3(lighting.shadowColor), vec3(kShadowDepth));
    shadowTint = Premultiplied({dusk, kShadowOpacity * lighting.shadowStrength});
    // The groups themselves stay, so the memory of their poses serves the next pass.
    groupCount = 0;
    shadows.Begin(list->screenSize);
    sprites.Begin(list->screenSize);
}

void RenderPass::End() {
    if (groupCount == 0 && sprites.commands.empty()) return;
    // Goes in ahead of the batches that are seen through it. Pixels divided by the focal length
    // give the outline's width at a distance of 1.
    list->commands.emplace_back(DrawList::View3D{lens.ViewProjection(list->screenSize), lens.eye,
                                                 outlinePixels / lens.focalLength, Shared<Lighting>()});
    // The groups are walked backwards, which puts the nearest first only if the far ones were
    // added first. A merged group keeps the place of its first mesh.
    const std::span used(groups.data(), groupCount);
    // The nearest first, so that what they hide is never coloured.
    for (auto group = used.rbegin(); group != used.rend(); ++group)
        if (group->finish.IsSolid()) Submit(*group);
    // Shadows follow the solid meshes, whose depth can then hide them, and precede the see-through
    // ones, which blend over them.
    list->Append(shadows);
    // These go in the order they were added, far to near, as blending needs.
    for (const Group& group : used)
        if (!group.finish.IsSolid()) Submit(group);
    list->Append(sprites);
}

mat4 RenderPass::MatrixOf(const SceneObject& object) const {
    return space ? *space * object.WorldMatrix() : object.WorldMatrix();
}

// Keeps the place and the sizes along x and y but drops the matrix's own turn. Lengths are
// positive, so a mirrored matrix loses its mirroring too.
mat4 RenderPass::FacingLens(const mat4& matrix) const {
    const vec3 scale{glm::length(vec3(matrix[0])), glm::length(vec3(matrix[1])), 1};
    return Compose(matrix[3], lens.rotation, scale);
}

// Measured along the view's direction, not straight from the eye; negative behind it.
float RenderPass::DistanceTo(const SceneObject& object) const {
    return (worldToView * MatrixOf(object)[3]).z;
}

bool RenderPass::IsVisible(vec3 centre, float radius) const {
    const vec3 seen = worldToView * vec4(centre, 1);
    if (seen.z + radius < lens.nearClip || seen.z - radius > lens.farClip) return false;
    // The slopes of the view's four sides, a little outside the clip for the outline's sake.
    const vec2 low = (clip.min - 2 * outlinePixels - lens.centre) / lens.focalLength;
    const vec2 high = (clip.max + 2 * outlinePixels - lens.centre) / lens.focalLength;
    // How far the centre lies outside each pair of sides, in units. The root turns an offset at
    // that depth into the distance to the slanted side: with a slope of 1, a centre at x 3 and z 1
    // is 2 / 1.41, about 1.4, outside. Near a corner a sphere may pass although it is just out of
    // view, which costs a draw but loses nothing.
    const vec2 outside = glm::max((low * seen.z - vec2(seen)) / glm::sqrt(1.0f + low * low),
                                  (vec2(seen) - high * seen.z) / glm::sqrt(1.0f + high * high));
    return std::max(outside.x, outside.y) <= radius;
}

// The size of one unit counted in outline widths, so the same view asks for the same fineness at
// any resolution. A focal length of 1000, a distance of 10 and an outline of 5 pixels give 20, or
// 50 in an inset. The near clip keeps the divisor above 0 for a point at the eye.
float RenderPass::ApparentSize(vec3 point) const {
    const float size =
        lens.focalLength / std::max(glm::distance(point, lens.eye), lens.nearClip) / outlinePixels;
    return space ? size * kInsetDetail : size;
}

RenderPass::Group& RenderPass::GroupFor(const Mesh& mesh, Finish finish) {
    // With one bone, further poses in a group are further copies. With more, the poses are the
    // bones of a single figure, so it gets a group to itself.
    if (mesh.bounds.size() == 1)
        for (Group& group : std::span(groups.data(), groupCount))
            if (group.mesh == &mesh && group.finish == finish) return group;
    // Growing may move the groups, so a reference returned earlier must not be kept across calls.
    if (groupCount == groups.size()) groups.emplace_back();
    Group& group = groups[groupCount++];
    group.mesh = &mesh;
    group.finish = finish;
    group.poses.clear();
    return group;
}

void RenderPass::AddMesh(const Mesh& mesh, std::span<const mat4> bones, Finish finish) {
    Group& group = GroupFor(mesh, finish);
    for (const mat4& bone : bones)
        group.poses.push_back(PoseOf(bone));
}

// The batch notes where its poses will start, so it has to be written before they are appended.
// The list may already hold those of other groups.
void RenderPass::Submit(const Group& group) {
    list->commands.emplace_back(DrawList::MeshBatch{group.mesh, group.finish,
                                                    static_cast<std::uint32_t>(list->poses.size()),
                                                    static_cast<std::uint32_t>(group.poses.size())});
    list->poses.insert(list->poses.end(), group.poses.begin(), group.poses.end());
}

void RenderPass::AddShadow(vec3 centre, float radius) {
    if (!IsVisible(centre, radius)) return;
    // Lifted after the visibility test, towards the viewer's side of the ground.
    centre.y += kShadowLift;
    if (const auto quad = Quad({vec2(0), vec2(1)}, centre, kRight * 2.0f * radius, kForward * 2.0f * radius,
                               shadowTint, true))
        shadows.AddQuad(shadowTexture, clip, *quad);
}

std::optional<vec3> RenderPass::Project(vec3 point, bool occluded) const {
    const vec3 seen = worldToView * vec4(point, 1);
    // Nearer than this the division below would blow up, and behind the eye it would turn the
    // picture over.
    if (seen.z < lens.nearClip) return std::nullopt;
    // A point at x 1 and z 10 with a focal length of 1000 lands 100 pixels from the lens's centre.
    // The -1 stands in for a depth when nothing is to hide the point.
    return vec3(lens.centre + vec2(seen) * (lens.focalLength / seen.z), occluded ? lens.Depth(seen.z) : -1);
}

void RenderPass::AddQuad(const Texture& texture, Box uv, vec3 centre, vec3 across, vec3 along,
                         PackedColor color, bool occluded) {
    if (const auto quad = Quad(uv, centre, across, along, color, occluded))
        sprites.AddQuad(texture, clip, *quad);
}

// `across` and `along` are the full sides, so the corners lie half of each from the centre. One
// corner before the near clip drops the whole quad; it is not cut.
std::optional<std::array<Vertex2D, 4>> RenderPass::Quad(Box uv, vec3 centre, vec3 across, vec3 along,
                                                        PackedColor color, bool occluded) const {
    constexpr std::array<vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex2D, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        const vec2 corner = kCorners[i];
        const auto place = Project(centre + across * (corner.x - 0.5f) + along * (corner.y - 0.5f), occluded);
        if (!place) return std::nullopt;
        quad[i] = {.position = *place, .uv = uv.min + uv.Size() * corner, .color = color, .depth = place->z};
    }
    return quad;
}

}  // namespace mm
