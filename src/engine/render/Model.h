#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace mm {

class Json;
namespace modelfile {
struct Joint;
struct Shape;
}  // namespace modelfile

// A figure or a prop: primitives on a tree of named joints, in the colours of one of its skins.
// AddModel (ModelRenderer.h) puts one into a scene.
class Model {
public:
    struct Joint {
        std::string name;
        // Joint 0 is the model's own object, and every other comes after its parent.
        int parent = 0;
        vec3 position{0};
        quat rotation = kNoRotation;
        vec3 scale{1};
        bool hidden = false;
    };
    // A model that is drawn beside this one's mesh, together with its like.
    struct Prop {
        const Model* model;
        int skin;
        int joint;
        mat4 placement;
    };
    struct Shadow {
        int joint;
        vec3 centre;
        float radius;
    };
    // What a skin shows beside the mesh.
    struct Trimmings {
        std::vector<Prop> props;
        std::vector<Shadow> shadows;
    };

    // art/models/<key>.json, read once in a launch. A bad file throws a ContentError.
    static const Model& Load(std::string_view key);
    explicit Model(const Json& json);
    ~Model();

    const std::vector<Joint>& Joints() const { return joints; }
    // The joints that carry shapes, in the order of a mesh's bones.
    const std::vector<int>& Bones() const { return bones; }

    // Skin 0 is the plain palette and has no name; the others follow in the file's order.
    int SkinCount() const;
    std::string_view SkinName(int skin) const;
    std::optional<int> FindSkin(std::string_view name) const;
    const Trimmings& TrimmingsOf(int skin) const;
    // As fine as a unit of that apparent size (RenderPass::ApparentSize) needs. Made at first use.
    const Mesh& MeshOf(int skin, float apparentSize) const;

private:
    struct Part;
    struct Skin;
    struct Context;

    void AddJoint(const modelfile::Joint& joint, int parent, std::string side);
    void AddParts(const std::vector<modelfile::Shape>& shapes, int joint, const std::string& side);
    void Check(const Json& json) const;
    // Calls visit(part, context) for every placed shape, those of included models too.
    template <class Visit>
    void Walk(const Context& here, Visit& visit) const;
    Context Root(int skin) const;
    mat4 RestPose(int joint) const;
    std::unique_ptr<Mesh> BuildMesh(int skin, float tolerance) const;

    std::vector<Joint> joints;
    std::vector<int> bones;
    std::vector<Part> parts;
    std::vector<Shadow> shadows;
    std::vector<Skin> skins;
    float outline = 1;
    mutable std::map<std::pair<int, int>, std::unique_ptr<Mesh>> meshes;
};

}  // namespace mm
