#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace mm {

// Values at even steps through a particle's life, joined by straight lines.
template <class T>
T Evaluate(const std::vector<T>& steps, float t) {
    if (steps.size() < 2) return steps.empty() ? T(1) : steps.front();
    const float place = Clamp01(t) * static_cast<float>(steps.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), steps.size() - 2);
    return Lerp(steps[before], steps[before + 1], place - static_cast<float>(before));
}
using Gradient = std::vector<Color>;

// Where particles start and which way they fly. Circle stands in the x-y plane, Ground lies in the x-z plane;
// from those and Sphere they fly outward, from Cone and Box along the direction.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Sphere, Circle, Ground, Cone, Box)
// Velocity turns a picture's top the way it flies; Ground lays it flat.
BOOST_DEFINE_ENUM_CLASS(ParticleFacing, Camera, Velocity, Ground)

// One kind of particle. A pair of numbers is a range from which each particle picks its own.
// art/effects/README.md says what each member does.
struct EmitterSettings {
    // When.
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool prewarm = false;
    int burst = 0;
    float rate = 0;
    int max = 300;

    // Where.
    EmitterShape shape = EmitterShape::Sphere;
    vec3 at{0};
    vec2 radius{0};
    vec3 box{0};
    vec3 direction = kUp;
    float angle = 25;
    bool even = false;
    bool worldSpace = false;

    // How they move.
    vec2 life{1};
    vec2 speed{0};
    vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    vec2 rotation{0};
    vec2 spin{0};

    // How they look.
    Sprite sprite;
    vec2 size{1};
    float aspect = 1;
    float stretch = 0;
    std::vector<float> sizeOverLife;
    Color color = kWhite;
    std::optional<Color> color2;
    Gradient colorOverLife;
    std::optional<Gradient> colorOverLife2;
    float additive = 0;
    ParticleFacing facing = ParticleFacing::Camera;
    bool occluded = false;
    // Keeps its own sprite and colours when the game sets the system's.
    bool keepLook = false;

    void Check(const Json& json) const;
};

// The emitters of one file in art/effects, in the order of their drawing.
struct Effect {
    // art/effects/<key>.json, read once in a launch. A bad file throws a ContentError.
    static const Effect& Load(std::string_view key);
    explicit Effect(const Json& json);

    bool realTime = false;
    std::vector<EmitterSettings> emitters;
};

}  // namespace mm
