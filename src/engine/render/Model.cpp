/*
 * Turns a model file into joints and parts, and those into meshes on demand. The constructor sets
 * up the skins first, then joints and parts, has Check reject bad references, and last gathers the
 * trimmings of each skin. Walk is the shared path: it visits each placed part of a skin, goes down
 * into included models and hands a Context to its visitor, which collects either trimmings or
 * triangles. Finished meshes are kept by skin and level of detail.
 */
#include "engine/render/Model.h"

#include "engine/assets/ArtCache.h"
#include "engine/render/ModelFile.h"

namespace mm {

using modelfile::Shape;

// One shape on one joint, with a placement for each copy. `included` is set when the shape stands
// for another model. It is not owned, so that model must outlive this one.
struct Model::Part {
    Shape shape;
    int joint;
    std::vector<mat4> placements;
    const Model* included = nullptr;
};

struct Model::Skin {
    std::string name;
    modelfile::Palette palette;
    // Filled at the end of the constructor, once the parts can be walked.
    Trimmings trimmings;
};

// Where a walk stands: in which model and skin, and how that is placed on a joint of the outermost model.
struct Model::Context {
    const Model* model;
    int skin;
    // Points at the context of the including model, which lives on the stack of its Walk. A
    // context must not be kept after the visit.
    const Context* outer = nullptr;
    int joint = 0;
    mat4 placement{1};
    float outline = 1;

    const Skin& CurrentSkin() const { return model->skins[static_cast<size_t>(skin)]; }

    // The palette of a model wins over those of the models that it includes.
    std::optional<Color> Find(std::string_view name) const {
        if (const auto color = outer ? outer->Find(name) : std::nullopt) return color;
        const auto found = CurrentSkin().palette.find(name);
        return found == CurrentSkin().palette.end() ? std::nullopt : std::optional(found->second);
    }
};

namespace {

constexpr Color kInk = Rgb(0x1f2246);
// How far a curve's edges may stray from it, in widths of the outline.
constexpr float kTolerance = 0.22f;

std::uint8_t Byte(float unit) {
    // Adding a half rounds to the nearest step instead of down: 0.5 becomes 128.
    return static_cast<std::uint8_t>(Clamp01(unit) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> Packed(vec3 color, float glow) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(glow)};
}

struct Paint {
    Color bottom;
    Color top;
    float glow;
    float gloss;
    // A place in the model's list of bones, not the number of a joint.
    std::uint8_t bone;
};

// Must run before the matching vertices are added, because it shifts by the present vertex count:
// with 100 vertices there, index 3 becomes 103.
void AddIndices(Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    for (const std::uint32_t index : indices)
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()) + index);
}

// The colour runs from bottom to top of the shape as it stood before it was placed.
void AddSurface(Mesh& mesh, const Geometry& upright, const Geometry& placed, const Paint& paint) {
    // Both geometries must hold the same points in the same order, since the height is read from
    // one and the position from the other.
    float low = INFINITY, high = -INFINITY;
    for (const auto& point : upright.points) {
        low = std::min(low, point.position.y);
        high = std::max(high, point.position.y);
    }
    AddIndices(mesh, placed.indices);
    for (size_t i = 0; i < placed.points.size(); ++i) {
        // A shape with no height would divide by zero, so it takes the top colour throughout.
        const float height = high > low ? (upright.points[i].position.y - low) / (high - low) : 1;
        mesh.vertices.push_back({placed.points[i].position, placed.points[i].normal,
                                 Packed(Lerp(paint.bottom, paint.top, height), paint.glow), paint.bone, false,
                                 Byte(paint.gloss)});
    }
}

void AddOutline(Mesh& mesh, const Geometry& hull, float width, Color ink, std::uint8_t bone) {
    AddIndices(mesh, hull.indices);
    // The normal carries the width of the line, and a glow of 1 keeps the ink from being lit.
    for (const auto& point : hull.points)
        mesh.vertices.push_back({point.position, point.normal * width, Packed(ink, 1), bone, true, 0});
}

void MeasureBounds(Mesh& mesh) {
    std::vector<vec3> low(mesh.bounds.size(), vec3(INFINITY)), high(mesh.bounds.size(), vec3(-INFINITY));
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        low[vertex.bone] = glm::min(low[vertex.bone], vertex.position);
        high[vertex.bone] = glm::max(high[vertex.bone], vertex.position);
    }
    // A second pass is needed because the centres are settled only when the boxes are complete. A
    // bone without vertices keeps a radius of zero.
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        Mesh::Sphere& sphere = mesh.bounds[vertex.bone];
        sphere.centre = (low[vertex.bone] + high[vertex.bone]) / 2.0f;
        sphere.radius = std::max(sphere.radius, glm::distance(sphere.centre, vertex.position));
    }
}

bool IsLiteral(std::string_view color) {
    return color.starts_with('#');
}

Color Literal(const std::string& color) {
    // The quotes make it a JSON string, so that a colour written in a shape is read like one in a
    // palette.
    return Json::Parse('"' + color + '"', color).As<Color>();
}

}  // namespace

const Model& Model::Load(std::string_view key) {
    return LoadArt<Model>("models", key);
}

Model::Model(const Json& json) {
    const auto file = json.As<modelfile::File>();
    outline = file.outline;
    // Skin 0 has no name, so FindSkin finds it for an empty one.
    skins.push_back({"", file.palette});
    for (const std::string& name :
         file.skins.IsNull() ? std::vector<std::string>() : file.skins.MemberNames())
        skins.push_back({name, file.skins[name].Or(file.palette)});

    // Joint 0 is the root. Shapes outside any joint hang on it, and RestPose ends there.
    joints.emplace_back();
    if (file.shadow > 0) shadows.push_back({0, vec3(0), file.shadow});
    AddParts(file.shapes, 0, "");
    for (const modelfile::Joint& joint : file.joints)
        AddJoint(joint, 0, "");
    // Comes before the walks below, which build on the references that it checks.
    Check(json);

    for (int skin = 0; skin < SkinCount(); ++skin) {
        Trimmings& trimmings = skins[static_cast<size_t>(skin)].trimmings;
        trimmings.shadows = shadows;
        auto collect = [&](const Part& part, const Context& at) {
            if (!part.included) return;
            // An instanced model is kept as a prop to be drawn by itself, so BuildMesh leaves it
            // out.
            if (part.shape.instanced) trimmings.props.push_back({at.model, at.skin, at.joint, at.placement});
            // Reads the model's own shadows and not its trimmings: Walk reaches deeper models by
            // itself, and their shadows would be counted twice.
            for (const Shadow& shadow : at.model->shadows) {
                // Own shadows sit at the origin of their joint, so the matrix's last column is
                // their centre. A radius of 0.5 under a scale of 2 becomes 1.
                const mat4 placement = at.placement * at.model->RestPose(shadow.joint);
                trimmings.shadows.push_back(
                    {at.joint, placement[3], shadow.radius * LargestScale(placement)});
            }
        };
        Walk(Root(skin), collect);
    }
}

// Defined here because Part and Skin are complete only in this file, and destroying the vectors of
// them needs that.
Model::~Model() = default;

// `side` is "R" or "L" within a mirrored pair of joints.
void Model::AddJoint(const modelfile::Joint& joint, int parent, std::string side) {
    // A mirrored joint within a side that is already chosen is not doubled again.
    if (joint.mirror && side.empty()) {
        AddJoint(joint, parent, "R");
        AddJoint(joint, parent, "L");
        return;
    }
    // A joint for one side is also left out where nothing is mirrored, as `side` is empty there.
    if (!joint.side.empty() && joint.side != side) return;
    const float flip = side == "L" ? -1 : 1;
    const int index = static_cast<int>(joints.size());
    // A mirrored "arm" becomes "armR" and "armL". Mirroring across x keeps a turn about x and
    // reverses those about y and z.
    joints.push_back({joint.side.empty() ? joint.name + side : joint.name, parent,
                      joint.at * vec3(flip, 1, 1), Euler(joint.rot * vec3(1, flip, flip)), joint.scale,
                      joint.hidden});
    // What hangs on a joint of one side only is taken as it is written.
    if (!joint.side.empty()) side.clear();
    if (joint.shadow > 0) shadows.push_back({index, vec3(0), joint.shadow});
    AddParts(joint.shapes, index, side);
    for (const modelfile::Joint& child : joint.joints)
        AddJoint(child, index, side);
}

void Model::AddParts(const std::vector<Shape>& shapes, int joint, const std::string& side) {
    for (const Shape& shape : shapes) {
        if (!shape.side.empty() && shape.side != side) continue;
        parts.push_back(
            {shape, joint, shape.Placements(), shape.model.empty() ? nullptr : &Load(shape.model)});
        // The mirror goes on the left so that it acts after the shape's own placement.
        // Geometry::Transform later restores the winding.
        if (side == "L")
            for (mat4& placement : parts.back().placements)
                placement = modelfile::kMirror * placement;
        // The shapes of a joint are added in one go, so comparing with the last bone is enough to
        // avoid duplicates.
        if (bones.empty() || bones.back() != joint) bones.push_back(joint);
    }
}

void Model::Check(const Json& json) const {
    json.Require(bones.size() <= Mesh::kMostBones, "has too many joints that carry shapes");
    for (const Part& part : parts) {
        const Shape& shape = part.shape;
        // BuildMesh uses what the lookup returns without testing it, so an unknown name has to be
        // stopped here.
        for (const std::string& color : {shape.color, shape.top})
            json.Require(color.empty() || IsLiteral(color) || skins.front().palette.contains(color),
                         "\"" + color + "\" is not in the palette");
        for (const std::string& skin : shape.only)
            json.Require(FindSkin(skin).has_value(), "has no skin \"" + skin + "\"");
        if (!part.included) continue;
        json.Require(part.included->FindSkin(shape.skin).has_value(),
                     shape.model + " has no skin \"" + shape.skin + "\"");
        // All shapes must hang on the root.
        json.Require(!shape.instanced || part.included->bones == std::vector{0},
                     shape.model + " has shapes on joints and cannot be instanced");
    }
}

int Model::SkinCount() const {
    return static_cast<int>(skins.size());
}

std::string_view Model::SkinName(int skin) const {
    return skins.at(static_cast<size_t>(skin)).name;
}

std::optional<int> Model::FindSkin(std::string_view name) const {
    const auto found =
        std::find_if(skins.begin(), skins.end(), [&](const Skin& one) { return one.name == name; });
    return found == skins.end() ? std::nullopt : std::optional(static_cast<int>(found - skins.begin()));
}

const Model::Trimmings& Model::TrimmingsOf(int skin) const {
    return skins.at(static_cast<size_t>(skin)).trimmings;
}

// Multiplies up the chain of parents, so a joint also inherits their scale.
mat4 Model::RestPose(int index) const {
    const Joint& joint = joints[static_cast<size_t>(index)];
    return index == 0 ? mat4(1)
                      : RestPose(joint.parent) * Compose(joint.position, joint.rotation, joint.scale);
}

Model::Context Model::Root(int skin) const {
    return {.model = this, .skin = skin};
}

// Visits a part before the contents of the model that it includes, once for each placement.
template <class Visit>
void Model::Walk(const Context& here, Visit& visit) const {
    const std::string& skinName = here.CurrentSkin().name;
    for (const Part& part : parts) {
        const Shape& shape = part.shape;
        if (!shape.only.empty() &&
            std::find(shape.only.begin(), shape.only.end(), skinName) == shape.only.end())
            continue;
        // An included model stays in its rest pose.
        const mat4 frame = here.outer ? here.placement * RestPose(part.joint) : mat4(1);
        for (const mat4& placement : part.placements) {
            Context at = here;
            // In the outermost model a placement stays in its joint's space, for the bone to move.
            // Deeper down, all is folded onto the joint that carries the inclusion.
            at.joint = here.outer ? here.joint : part.joint;
            at.placement = frame * placement;
            // Outlines multiply on the way down: 0.5 on an inclusion and 2 on a shape within it
            // give 1. By default an inclusion changes nothing, discs and polygons have no line,
            // and other shapes take the model's.
            at.outline *= shape.outline.value_or(part.included                          ? 1
                                                 : shape.disc || !shape.polygon.empty() ? 0
                                                                                        : outline);
            if (part.included) {
                at.model = part.included;
                // Without a skin of its own choosing, the included model follows the current
                // skin's name if it has one like it, else its first skin.
                at.skin = part.included->FindSkin(shape.skin.empty() ? skinName : shape.skin).value_or(0);
                at.outer = &here;
            }
            visit(part, at);
            if (part.included && !shape.instanced) part.included->Walk(at, visit);
        }
    }
}

const Mesh& Model::MeshOf(int skin, float apparentSize) const {
    // Each level is twice as fine as the one before.
    constexpr int kCoarsest = -4, kFinest = 12;
    // The size must be above zero. A size of 8 gives level 3 and a tolerance of 0.22 / 8 = 0.0275.
    const int level = std::clamp(RoundToInt(std::log2(apparentSize)), kCoarsest, kFinest);
    std::unique_ptr<Mesh>& mesh = meshes[{skin, level}];
    if (!mesh) mesh = BuildMesh(skin, kTolerance / std::exp2(static_cast<float>(level)));
    return *mesh;
}

std::unique_ptr<Mesh> Model::BuildMesh(int skin, float tolerance) const {
    auto mesh = std::make_unique<Mesh>();
    // Outlines are gathered apart because they must follow the surfaces of all parts.
    Mesh lines;
    auto add = [&](const Part& part, const Context& at) {
        if (part.included) return;
        const Shape& shape = part.shape;
        const auto colorOf = [&](const std::string& name) {
            return IsLiteral(name) ? Literal(name) : *at.Find(name);
        };
        // Fits a byte because Check limits the number of bones.
        const auto bone =
            static_cast<std::uint8_t>(std::find(bones.begin(), bones.end(), at.joint) - bones.begin());
        // The shape is built before it is scaled, so the tolerance shrinks to match: a total scale
        // of 2 halves it.
        const Geometry upright = shape.Build(tolerance / LargestScale(RestPose(at.joint) * at.placement));
        Geometry placed = upright;
        placed.Transform(at.placement);
        const Color bottom = colorOf(shape.color);
        AddSurface(*mesh, upright, placed,
                   {bottom, shape.top.empty() ? bottom : colorOf(shape.top), shape.glow, shape.gloss, bone});
        if (at.outline > 0) AddOutline(lines, placed.Hull(), at.outline, at.Find("ink").value_or(kInk), bone);
    };
    Walk(Root(skin), add);

    // The indices go first, while the vertex count is still that of the surfaces alone.
    AddIndices(*mesh, lines.indices);
    mesh->vertices.insert(mesh->vertices.end(), lines.vertices.begin(), lines.vertices.end());
    // MeasureBounds takes the number of bones from this size.
    mesh->bounds.resize(bones.size());
    MeasureBounds(*mesh);
    return mesh;
}

}  // namespace mm
