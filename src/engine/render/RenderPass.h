#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lens.h"

namespace mm {

class SceneObject;

// One view of one frame, which renderers draw into. It puts what they give it into few calls: solid meshes,
// then ground shadows, then translucent meshes, then sprites in the order in which they came.
class RenderPass {
public:
    RenderPass();

    // `space` takes the world into the space of the lens, where that is another.
    void Begin(DrawList& list, const Lens& lens, Box clip, std::optional<mat4> space = std::nullopt);
    void End();

    const Lens& View() const { return lens; }
    // Every position given to the pass is in the space that these lead to.
    mat4 FromWorld() const { return space.value_or(mat4(1)); }
    mat4 MatrixOf(const SceneObject& object) const;
    // The same place and scale, turned as the lens is.
    mat4 FacingLens(const mat4& matrix) const;
    float DistanceTo(const SceneObject& object) const;
    bool IsVisible(vec3 centre, float radius) const;
    // How large a unit appears there, in widths of the outline: a measure that is the same on every screen.
    float ApparentSize(vec3 point) const;

    // A mesh with one bone joins the others of its kind and finish in one instanced call.
    void AddMesh(const Mesh& mesh, std::span<const mat4> bones, Finish finish = {});
    // A soft, level disc.
    void AddShadow(vec3 centre, float radius);

    // The pixel on which a sprite's corner falls, and as z its depth; nothing if it is behind the lens. One
    // that is not `occluded` shows through every mesh.
    std::optional<vec3> Project(vec3 point, bool occluded) const;
    // Takes corners placed by Project.
    DrawList& Sprites() { return sprites; }
    Box Clip() const { return clip; }
    // `across` and `along` are the picture's whole width and height.
    void AddQuad(const Texture& texture, Box uv, vec3 centre, vec3 across, vec3 along, PackedColor color,
                 bool occluded);

private:
    struct Group {
        const Mesh* mesh;
        Finish finish;
        std::vector<MeshPose> poses;
    };

    std::optional<std::array<Vertex2D, 4>> Quad(Box uv, vec3 centre, vec3 across, vec3 along,
                                                PackedColor color, bool occluded) const;
    Group& GroupFor(const Mesh& mesh, Finish finish);
    void Submit(const Group& group);

    DrawList* list = nullptr;
    Lens lens;
    mat4 worldToView{1};
    Box clip;
    std::optional<mat4> space;
    float outlinePixels = 1;
    // Only the first `groupCount` are of this pass; the rest keep their memory for the next.
    std::vector<Group> groups;
    size_t groupCount = 0;
    DrawList shadows;
    DrawList sprites;
    Texture shadowTexture;
    PackedColor shadowTint{};
};

}  // namespace mm
