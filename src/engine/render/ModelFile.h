#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Geometry.h"

// The contents of a file in art/models, member for member. art/models/README.md says what each does.
namespace mm::modelfile {

using Palette = std::map<std::string, Color, std::less<>>;

struct Scatter {
    int count = 1;
    vec3 within{0};
    vec2 scale{1};
    float turn = 180;
    int seed = 1;
};
BOOST_DESCRIBE_STRUCT(Scatter, (), (count, within, scale, turn, seed))

struct Placement {
    vec3 at{0};
    vec3 rot{0};
    vec3 scale{1};
    bool mirror = false;
    std::string side;
};
BOOST_DESCRIBE_STRUCT(Placement, (), (at, rot, scale, mirror, side))

struct Shape : Placement {
    std::optional<vec3> sphere;
    std::optional<vec3> box;
    std::optional<vec2> capsule;
    std::optional<vec2> cone;
    std::optional<vec2> torus;
    std::optional<float> disc;
    std::vector<float> cylinder;
    std::vector<vec2> lathe;
    std::vector<vec2> extrude;
    std::vector<vec2> polygon;
    std::vector<vec4> tube;
    std::string model;

    float round = 0;
    float depth = 0.1f;
    float arc = 360;
    int smooth = 0;
    int sides = 0;
    bool flat = false;
    float rough = 0;

    std::string color;
    std::string top;
    float glow = 0;
    float gloss = 0;
    std::optional<float> outline;
    std::string skin;
    std::vector<std::string> only;
    bool instanced = false;

    int around = 1;
    std::vector<std::vector<float>> copies;
    std::optional<Scatter> scatter;

    void Check(const Json& json) const;
    // Not for a shape that is another model.
    Geometry Build(float tolerance) const;
    // Where each of its copies stands within the joint.
    std::vector<mat4> Placements() const;
};
BOOST_DESCRIBE_STRUCT(Shape, (Placement),
                      (sphere, box, capsule, cone, torus, disc, cylinder, lathe, extrude, polygon, tube,
                       model, round, depth, arc, smooth, sides, flat, rough, color, top, glow, gloss, outline,
                       skin, only, instanced, around, copies, scatter))

struct Joint : Placement {
    std::string name;
    bool hidden = false;
    float shadow = 0;
    std::vector<Shape> shapes;
    std::vector<Joint> joints;
};
BOOST_DESCRIBE_STRUCT(Joint, (Placement), (name, hidden, shadow, shapes, joints))

struct File {
    Palette palette;
    // Kept as it is, since the order of its members gives the skins their numbers.
    Json skins;
    float outline = 1;
    float shadow = 0;
    std::vector<Shape> shapes;
    std::vector<Joint> joints;
};
BOOST_DESCRIBE_STRUCT(File, (), (palette, skins, outline, shadow, shapes, joints))

// Turns left into right.
inline const mat4 kMirror = Compose(vec3(0), kNoRotation, {-1, 1, 1});

}  // namespace mm::modelfile
