/*
 * Checks model art from the bottom up: the primitive shapes by their volume, the building of
 * joints and skins from small JSON texts, the messages for bad files, and at last all the art in
 * the asset folders. ModelOf parses a text straight into a Model, so a test can state its whole
 * input in place. The last test lists the files itself, so new art is covered without a change
 * here.
 */
#include <filesystem>

#include "engine/anim/ClipSet.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/particles/Effect.h"
#include "engine/render/Geometry.h"
#include "engine/render/ModelRenderer.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using namespace geometry;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Right only for a surface that is closed and faces outward everywhere. Measured from a point off its centre,
// so that a hole shows.
float Volume(const Geometry& shape) {
    float volume = 0;
    const auto corner = [&](size_t i) { return shape.points[shape.indices[i]].position - vec3(3, 5, 7); };
    // Sums the signed tetrahedra between the reference point and each triangle. Triangles facing
    // away from the point add and those facing it subtract, which leaves the enclosed volume
    // wherever the point lies. A surface turned inside out gives the same number below zero.
    for (size_t i = 0; i < shape.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Primitives, AreClosedFaceOutwardAndHaveTheirSize) {
    // The facets stay this close to the true curve, so that the flat triangles lose less volume
    // than the 1.5 percent allowed below.
    const Detail fine{.tolerance = 0.0005f};
    // An L of area 3, listed clockwise on purpose; extruded by 2 it must still face outward with a
    // volume of 6.
    const std::vector<vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    Geometry mirrored = Cylinder(1, 0, 3, 0, fine);
    // The cone holds pi and the scale doubles it to 2 pi. The minus sign turns the triangles over,
    // so Transform has to turn them back for the volume to stay positive.
    mirrored.Transform(Compose({1, 0, 0}, Euler(20, 30, 40), {-2, 1, 1}));
    // The volumes come from the textbook formulas. The rounding of 5 on a box of side 2 has to be
    // held to 1, which gives a unit ball. The lathe is two cones of radius 1 with heights 1 and 2,
    // together pi. The half torus has round ends, two half balls of radius 0.5, which add pi / 6.
    const std::tuple<const char*, Geometry, float> cases[]{
        {"ellipsoid", Ellipsoid({1, 2, 0.5f}, fine), 4 * kPi / 3},
        {"box", RoundedBox({1, 2, 3}, 0, fine), 6},
        {"box rounded to a ball", RoundedBox(vec3(2), 5, fine), 4 * kPi / 3},
        {"cylinder", Cylinder(1, 1, 2, 0, fine), 2 * kPi},
        {"cylinder rounded to a ball", Cylinder(1, 1, 2, 1, fine), 4 * kPi / 3},
        {"mirrored cone", mirrored, 2 * kPi},
        {"lathe", Lathe(std::vector<vec2>{{0, -1}, {1, 0}, {0, 2}}, fine), kPi},
        {"capsule", Tube(std::vector<vec4>{{0, 0, 0, 1}, {3, 4, 0, 1}}, fine), 5 * kPi + 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, 360, fine), kPi * kPi},
        {"arc", Torus(2, 0.5f, 180, fine), kPi * kPi / 2 + kPi / 6},
        {"concave extrusion", Extrusion(clockwiseL, 2, 0), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.015f) << name;
        // The hull is the same surface facing inward, hence the minus.
        EXPECT_NEAR(Volume(shape.Hull()), -volume, volume * 0.015f) << name;
    }
}

using Models = EngineTest;

Model ModelOf(std::string_view text) {
    return Model(Json::Parse(text, "test.json"));
}

// The quarter turn swings the hand from below the arm to its side: (0, -1) becomes (1, 0), which
// added to (1, 2) gives (2, 2), and the left one is its mirror image. Children of a mirrored joint
// are doubled with it unless they name a side, so the bow hangs on armL alone. The bare name of a
// doubled joint is not found.
TEST_F(Models, MirroredJointsBecomeARightAndALeftObject) {
    const Model model =
        ModelOf(R"({"joints": [{"name": "arm", "mirror": true, "at": [1, 2, 0], "rot": [0, 0, 90],
        "joints": [{"name": "hand", "at": [0, -1, 0]}, {"name": "bow", "side": "L", "at": [0, -2, 0]}]}]})");
    const ModelRenderer& renderer = AddModel(NewObject(), model);

    EXPECT_LT(glm::distance(renderer.Joint("handR").Position(), vec3(2, 2, 0)), 1e-5f);
    EXPECT_LT(glm::distance(renderer.Joint("handL").Position(), vec3(-2, 2, 0)), 1e-5f);
    EXPECT_EQ(renderer.Joint("bow").Parent(), &renderer.Joint("armL"));
    EXPECT_EQ(renderer.Joint("armR").ChildCount(), 1);
    EXPECT_THROW(renderer.Joint("hand"), std::out_of_range);
}

TEST_F(Models, SkinsRecolourAndAddShapesDownIntoIncludedModels) {
    const Model model =
        ModelOf(R"({"palette": {"sleeve": "#ff0000"}, "skins": {"z": {"sleeve": "#0000ff"}, "a": {}},
        "shapes": [{"model": "units/archer"}, {"sphere": 1, "color": "#00ff00", "only": ["a"]}]})");
    const auto shows = [&](int skin, std::array<std::uint8_t, 4> color) {
        const auto& vertices = model.MeshOf(skin, 30).vertices;
        return std::any_of(vertices.begin(), vertices.end(), [&](auto& one) { return one.color == color; });
    };
    // Skins count in the order of the file, not of the alphabet, and 0 is the look without a skin:
    // "z" is 1 and "a" is 2.
    EXPECT_EQ(model.FindSkin("a"), 2);
    // The sleeve is a palette entry that the included archer uses, so the colours seen here have
    // passed from the outer model into the inner one.
    EXPECT_TRUE(shows(0, {255, 0, 0, 0}));
    EXPECT_FALSE(shows(1, {255, 0, 0, 0}));
    EXPECT_TRUE(shows(1, {0, 0, 255, 0}));
    EXPECT_FALSE(shows(0, {0, 255, 0, 0}));
    EXPECT_TRUE(shows(2, {0, 255, 0, 0}));
    // The valid skins are 0 to 2, so 3 is the first that must be refused.
    EXPECT_THROW(AddModel(NewObject(), model).SetSkin(3), std::out_of_range);
}

TEST_F(Models, ABadFileSaysWhatIsWrong) {
    const std::pair<std::string, const char*> cases[]{
        {R"({"sphere": 1, "box": 1, "color": "#ffffff"})", "shapes[0]: must be exactly one kind"},
        {R"({"sphere": 1})", "shapes[0].color: is missing"},
        {R"({"sphere": 1, "color": "#ff"})", "shapes[0].color: must be a colour"},
        {R"({"sphere": 1, "color": "puce"})", "\"puce\" is not in the palette"},
        {R"({"tube": [[0, 0, 0, 1]], "color": "#ffffff"})", "shapes[0].tube: needs two points"},
        {R"({"model": "units/archer", "skin": "gold"})", "has no skin \"gold\""},
        {R"({"model": "units/archer", "instanced": true})", "cannot be instanced"},
        {R"({"model": "nothing"})", "art/models/nothing.json: cannot be read"},
    };
    // Each shape is put alone into the list, which is why the messages speak of shapes[0].
    for (const auto& [shape, complaint] : cases)
        EXPECT_THAT([&] { ModelOf(R"({"shapes": [)" + shape + "]}"); },
                    ThrowsMessage<ContentError>(HasSubstr(complaint)));
}

// Returns the keys by which the loaders know the files: the path below the folder, without its
// extension.
std::vector<std::string> ArtKeys(const std::string& folder) {
    const std::filesystem::path root = AssetPath("art/" + folder);
    std::vector<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".json")
            keys.push_back(entry.path().lexically_relative(root).replace_extension());
    // An empty folder would let the loops over it pass without checking a thing.
    EXPECT_FALSE(keys.empty()) << folder;
    return keys;
}

TEST_F(Models, AllShippedArtLoadsAndEveryMeshIsSound) {
    for (const std::string& key : ArtKeys("clips"))
        EXPECT_NO_THROW(ClipSet::Load(key)) << key;
    for (const std::string& key : ArtKeys("effects"))
        EXPECT_NO_THROW(Effect::Load(key)) << key;
    for (const std::string& key : ArtKeys("skeletons"))
        EXPECT_NO_THROW(NewObject().Add<SkeletonGraphic>(key)) << key;
    for (const std::string& key : ArtKeys("models")) {
        const Model& model = Model::Load(key);
        for (int skin = 0; skin < model.SkinCount(); ++skin) {
            const auto& vertices = model.MeshOf(skin, 16).vertices;
            // A NaN or an infinity in any part of the position or normal carries through the dot
            // product, so one number answers for all six.
            const auto isSound = [](auto& one) { return std::isfinite(glm::dot(one.position, one.normal)); };
            EXPECT_TRUE(std::all_of(vertices.begin(), vertices.end(), isSound)) << key;
        }
    }
}

}  // namespace
}  // namespace mm
