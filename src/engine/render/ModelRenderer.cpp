/*
 * Makes a scene object for each joint of a model, then draws the model from wherever those objects
 * stand at that moment. The list of objects keeps the order of the model's joints, so the joint
 * numbers in its bones, props and shadows index both. A joint that is inactive or destroyed yields
 * a zero matrix, and the drawing code relies on that to make what hangs on it vanish.
 */
#include "engine/render/ModelRenderer.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>

#include "engine/render/RenderPass.h"

namespace mm {
namespace {

[[noreturn]] void ThrowUnknown(const SceneObject& object, std::string_view kind, std::string_view name) {
    throw std::out_of_range(fmt::format("the model on \"{}\" has no {} \"{}\"", object.name, kind, name));
}

// A zero matrix brings the radius to 0, which is how a hidden joint's shapes are passed over.
bool IsVisible(const RenderPass& pass, const Mesh::Sphere& bounds, const mat4& bone) {
    const float radius = bounds.radius * LargestScale(bone);
    return radius > 0 && pass.IsVisible(bone * vec4(bounds.centre, 1), radius);
}

const Mesh& MeshAt(const RenderPass& pass, const Model& model, int skin, const mat4& placement) {
    return model.MeshOf(skin, pass.ApparentSize(placement[3]) * LargestScale(placement));
}

}  // namespace

ModelRenderer& AddModel(SceneObject& object, const Model& model) {
    auto& renderer = object.Add<ModelRenderer>();
    renderer.model = &model;
    renderer.joints.emplace_back(object);
    // Joint 0 is already in the list as the object itself. Parents come before their children, so
    // the parent's entry exists by the time it is looked up.
    for (const Model::Joint& joint : std::span(model.Joints()).subspan(1)) {
        SceneObject& made =
            renderer.joints[static_cast<size_t>(joint.parent)]->AddChild(joint.name, !joint.hidden);
        made.SetLocalPosition(joint.position).SetLocalRotation(joint.rotation).SetLocalScale(joint.scale);
        renderer.joints.emplace_back(made);
    }
    return renderer;
}

ModelRenderer& AddModel(SceneObject& object, std::string_view key, std::string_view skin) {
    ModelRenderer& renderer = AddModel(object, Model::Load(key));
    renderer.SetSkin(skin);
    return renderer;
}

// The search starts at 1, so the model's own object is not found by name. If two joints share a
// name, the first one is returned.
SceneObject& ModelRenderer::Joint(std::string_view name) const {
    for (size_t i = 1; i < joints.size(); ++i)
        if (model->Joints()[i].name == name) return *joints[i];
    ThrowUnknown(Node(), "joint", name);
}

void ModelRenderer::SetSkin(int index) {
    // Tested before the assignment, so a throw leaves the old skin in place.
    if (index < 0 || index >= model->SkinCount()) ThrowUnknown(Node(), "skin", std::to_string(index));
    skin = index;
}

void ModelRenderer::SetSkin(std::string_view name) {
    const std::optional<int> found = model->FindSkin(name);
    if (!found) ThrowUnknown(Node(), "skin", name);
    skin = *found;
}

void ModelRenderer::SetFloat(std::string_view name, float value) {
    if (name != "_Hit") ThrowUnknown(Node(), "number", name);
    finish.hit = value;
}

void ModelRenderer::SetColor(std::string_view name, Color value) {
    if (name != "_Color") ThrowUnknown(Node(), "colour", name);
    finish.tint = value;
}

mat4 ModelRenderer::JointMatrix(const RenderPass& pass, int joint) const {
    const SceneObject* object = joints[static_cast<size_t>(joint)].Get();
    return object && object->IsActiveInHierarchy() ? pass.MatrixOf(*object) : mat4(0);
}

void ModelRenderer::Draw(RenderPass& pass) const {
    // Once faded out, the model costs nothing and casts no shadow.
    if (finish.tint.a <= 0) return;
    DrawMesh(pass);
    DrawTrimmings(pass);
}

// The fineness follows the model's own object, not its joints. One bone in sight is enough to draw
// the mesh, and the bones out of sight go along, because the mesh expects a matrix for each of
// them in this order.
void ModelRenderer::DrawMesh(RenderPass& pass) const {
    const Mesh& mesh = MeshAt(pass, *model, skin, pass.MatrixOf(Node()));
    std::array<mat4, Mesh::kMostBones> bones;
    bool isVisible = false;
    for (size_t i = 0; i < mesh.bounds.size(); ++i) {
        bones[i] = JointMatrix(pass, model->Bones()[i]);
        isVisible = isVisible || IsVisible(pass, mesh.bounds[i], bones[i]);
    }
    if (isVisible) pass.AddMesh(mesh, std::span(bones.data(), mesh.bounds.size()), finish);
}

void ModelRenderer::DrawTrimmings(RenderPass& pass) const {
    const Model::Trimmings& trimmings = model->TrimmingsOf(skin);
    for (const Model::Prop& prop : trimmings.props) {
        // Negating the x axis turns the prop the right way out again and leaves its position
        // alone, so it stands in the mirrored place unmirrored.
        mat4 placement = JointMatrix(pass, prop.joint) * prop.placement;
        // A mirrored prop would be drawn inside out.
        if (glm::determinant(glm::mat3(placement)) < 0) placement[0] = -placement[0];
        const Mesh& mesh = MeshAt(pass, *prop.model, prop.skin, placement);
        if (IsVisible(pass, mesh.bounds.front(), placement)) pass.AddMesh(mesh, {&placement, 1}, finish);
    }
    for (const Model::Shadow& shadow : trimmings.shadows) {
        const mat4 joint = JointMatrix(pass, shadow.joint);
        vec3 centre = joint * vec4(shadow.centre, 1);
        // A joint's own shadow stays on the ground when the joint leaves it.
        if (shadow.centre == vec3(0)) centre.y = pass.MatrixOf(Node())[3].y;
        // A fading model's shadow shrinks instead of paling: at an alpha of 0.5 it has half its
        // radius. On a hidden joint the scale makes it 0.
        pass.AddShadow(centre, shadow.radius * LargestScale(joint) * finish.tint.a);
    }
}

}  // namespace mm
