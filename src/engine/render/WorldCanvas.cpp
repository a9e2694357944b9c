/*
 * Draws a tree of UI objects as sprites in a 3D view. Draw picks the canvas matrix, then
 * DrawObject walks down the active children, multiplying matrices and handing on the scope, and
 * each graphic paints through a frame of projected points.
 */
#include "engine/render/WorldCanvas.h"

#include "engine/render/RenderPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace mm {
namespace {

// Perspective is taken at a graphic's origin and held even across it, as measured over this many units.
constexpr float kProbeLength = 50;

// Two probes along the axes give the pixels, and the depth, gained per unit: an origin at x 400
// and a right probe at 500 make 2 pixels a unit. If one of the three points cannot be projected,
// the graphic is left out.
std::optional<Painter::Frame> FrameOf(const RenderPass& pass, const mat4& matrix, bool occluded) {
    const auto origin = pass.Project(matrix[3], occluded);
    const auto right = pass.Project(matrix[3] + matrix[0] * kProbeLength, occluded);
    const auto up = pass.Project(matrix[3] + matrix[1] * kProbeLength, occluded);
    if (!origin || !right || !up) return std::nullopt;
    return Painter::Frame{*origin, (*right - *origin) / kProbeLength, (*up - *origin) / kProbeLength};
}

}  // namespace

void WorldCanvas::Draw(RenderPass& pass) const {
    const mat4 matrix = faceCamera ? pass.FacingLens(pass.MatrixOf(Node())) : pass.MatrixOf(Node());
    DrawObject(pass, Node(), matrix, {.shown = true, .clip = pass.Clip()});
}

void WorldCanvas::DrawObject(RenderPass& pass, const SceneObject& object, const mat4& matrix,
                             UiScope scope) const {
    // The scope is a copy, so narrowing it reaches this object and those below, not its siblings.
    // All parts narrow it before one draws.
    ForEachUiComponent(object, [&](const UiComponent& part) { part.Narrow(scope); });
    ForEachUiComponent(object, [&](UiComponent& part) {
        const auto frame = part.AsGraphic() ? FrameOf(pass, matrix, occluded) : std::nullopt;
        if (!frame) return;
        Painter painter(pass.Sprites(), *frame, part.Rect().LocalBox(), scope);
        ForEachUiComponent(object, [&](const UiComponent& effect) { effect.Decorate(painter); });
        part.AsGraphic()->Draw(painter);
    });
    for (const auto& child : object.Children()) {
        // A nested canvas is a renderer of its own and draws its own tree.
        if (!child->IsActive() || child->Find<WorldCanvas>()) continue;
        const mat4 local = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        DrawObject(pass, *child, matrix * local, scope);
    }
}

WorldCanvas& AddWorldCanvas(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).SetLocalScale(WorldCanvas::kUsualScale).Add<WorldCanvas>();
}

}  // namespace mm
