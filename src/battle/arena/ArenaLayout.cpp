#include "battle/arena/ArenaLayout.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/arena/BattleView.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Shared.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "toolkit/scene/RPGLighting.h"

namespace mm {
namespace {

struct ArenaTheme {
    std::string_view name;
    Color light;
    Color shade;
};

constexpr ArenaTheme kThemes[]{
    {"woods", Rgb(0xffffff), Rgb(0xa3adde)},   {"desert", Rgb(0xfffaf0), Rgb(0xbba3d6)},
    {"snow", Rgb(0xfcfeff), Rgb(0x9fbcf5)},    {"swamp", Rgb(0xf5fff7), Rgb(0x94a8d6)},
    {"volcano", Rgb(0xfff5ed), Rgb(0xc494c4)},
};

// The backdrop is a painted flat that faces the camera from behind the ground's far edge. It is drawn in
// units of the fight's plane, from the middle of the screen.
constexpr float kBackdropDistance = 40;
// In those units: the sky's lower edge, which the ground hides.
constexpr float kSkyBottom = 0.4f;

// Starts and stops softly, and holds its pace between.
const Curve kRunCurve{{0, 0, 0.3f}, {0.2f, 0.16f, 1.13f}, {0.8f, 0.84f, 1.13f}, {1, 1, 0}};

SceneObject& AddFlat(SceneObject& parent, std::string name, float distance, float rise) {
    const quat facing = Euler(battleview::kAngles);
    const float scale = distance / battleview::kDistance;
    return parent.AddChild(std::move(name))
        .SetLocalPosition(battleview::kPosition + facing * vec3(0, rise * scale, distance))
        .SetLocalRotation(facing)
        .SetLocalScale(scale);
}

void AddGround(SceneObject& parent, RPGMapGraphicMove& arena, const std::string& model) {
    // The path's forward is the world's +x, the way the hero runs; the pieces are modelled as the camera sees
    // them.
    SceneObject& path = parent.AddChild("Path").SetLocalRotation(Euler(0, 90, 0));
    for (size_t i = 0; i < arena.graphics.size(); ++i) {
        SceneObject& piece = path.AddChild("Piece").SetLocalRotation(Euler(0, -90, 0));
        piece.SetLocalPosition(kForward * arena.pathSize * static_cast<float>(i));
        AddModel(piece, model);
        arena.graphics[i] = piece;
    }
}

void BuildArena(SceneObject& root, const ArenaTheme& theme) {
    const std::string name(theme.name);
    auto& arena = root.Add<RPGMapGraphicMove>();
    arena.curve = kRunCurve;
    arena.animationChangeStart = Shared<ArenaChannels>().animationChangeStart;
    arena.grounds = {root.Add<ClipPlayer>("arenas/ground")};

    SceneObject& scenery = root.AddChild("Scenery");
    RPGLighting& lighting = AddDaylight(scenery);
    lighting.lightColor = theme.light;
    lighting.shadowColor = theme.shade;

    arena.sky = AddFlat(scenery, "Sky", RPGMapGraphicMove::kSkyDistance, kSkyBottom);
    AddModel(*arena.sky, "arenas/sky", name);
    SceneObject& backdrop = AddFlat(scenery, "Backdrop", kBackdropDistance, 0);
    AddModel(backdrop, "arenas/" + name + "_backdrop");
    backdrop.Add<ClipPlayer>("arenas/backdrop").playOnEnable = "Drift";
    AddGround(scenery, arena, "arenas/" + name + "_ground");
    scenery.AddChild("Weather").Add<ParticleSystem>("weather/" + name);
}

}  // namespace

void RegisterArenas(AssetStore& store) {
    for (const ArenaTheme& theme : kThemes)
        store.RegisterTemplate("arena/" + std::string(theme.name),
                               [&theme](SceneObject& root) { BuildArena(root, theme); });
}

}  // namespace mm
