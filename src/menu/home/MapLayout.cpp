#include <fmt/core.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/Devices.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/WorldCanvas.h"
#include "menu/home/HomeLayout.h"
#include "menu/home/MainMenuMap.h"
#include "toolkit/scene/CameraStack.h"
#include "toolkit/scene/RPGLighting.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

constexpr std::array kThemes{"woods", "desert", "snow", "swamp", "volcano"};
constexpr int kIslandsPerTheme = 2;

constexpr float kPitch = 24;
// The point in the middle of the screen, and the least that is seen around it.
constexpr vec3 kFocus{0, -0.35f, 0};
constexpr vec2 kLeastView{7.5f, 16.8f};
// The least that the home page's frame shows around it, once there is one.
constexpr vec2 kIslandView{8.4f, 7.8f};
// How far behind that point the sky hangs.
constexpr float kSkyDepth = 30;

void BuildIsland(SceneObject& root, const std::string& model) {
    AddModel(root, "islands/" + model);
    root.Add<ClipPlayer>("islands").playOnEnable = "Float";
    root.AddChild("Motes").Add<ParticleSystem>("menu/motes");
}

SceneObject& AddComingSoon(SceneObject& parent) {
    SceneObject& island = parent.AddChild("Coming Soon", false);
    BuildIsland(island, "coming_soon");
    SceneObject& anchor = island.AddChild("Sign").SetLocalPosition({0, -0.6f, -3.4f});
    theme::Ribbon(AddWorldCanvas(anchor, "Canvas").Node(), "Coming soon", "ui/ribbon_gold");
    return island;
}

}  // namespace

void RegisterIslands(AssetStore& store) {
    for (const char* theme : kThemes)
        for (int number = 1; number <= kIslandsPerTheme; ++number) {
            const std::string model = fmt::format("{}_{}", theme, number);
            store.RegisterTemplate("island/" + model,
                                   [model](SceneObject& root) { BuildIsland(root, model); });
        }
}

void BuildChapterMap(SceneObject& root) {
    auto& map = root.Add<MainMenuMap>();
    AddDaylight(root);
    root.AddChild("Clouds").Add<ParticleSystem>("menu/clouds");
    map.comingSoon = AddComingSoon(root);

    SceneObject& eye = root.AddChild("Camera").SetLocalRotation(Euler(kPitch, 0, 0));
    map.mapCamera = eye.Add<Camera>();
    eye.Add<CameraStack>().additionalType = CameraStack::AdditionalType::Base;
    const float aspect = map.mapCamera->Aspect();
    // Until the home page gives a frame, the island stays in the middle, so what a notch takes from the top
    // is lost at the bottom too.
    const float clearShare = 2 * Screen().SafeArea().max.y / static_cast<float>(Screen().Size().y) - 1;
    const float height = std::max(kLeastView.x / aspect, kLeastView.y / clearShare);
    const float distance = height / 2 / std::tan(glm::radians(MainMenuMap::FieldOfView(aspect) / 2));
    eye.SetLocalPosition(kFocus - eye.Forward() * distance);
    map.leastView = kIslandView;
    map.focusDistance = distance;

    map.backgroundTransform = eye.AddChild("Sky").SetLocalPosition(kForward * (distance + kSkyDepth));
    AddModel(*map.backgroundTransform, "islands/sky");
}

}  // namespace mm
