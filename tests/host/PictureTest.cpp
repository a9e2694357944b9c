#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/VirtualDevices.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ModelView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "host/Window.h"
#include "host/gl/GlRenderer.h"

namespace mm {
namespace {

constexpr PackedColor kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kFlash{255, 204, 204, 255};
constexpr ivec2 kMiddle{270, 480};

// Real pixels from the real backend: a red ball with a black outline before a green background.
class Picture : public testing::Test {
protected:
    Picture() { camera.background = {0, 1, 0, 1}; }

    static SceneObject& At(vec3 position) {
        return Shared<World>().Persistent().AddChild("").SetLocalPosition(position);
    }
    Screenshot Shoot() {
        engine.Step(0);
        renderer.Draw(engine.Draw());
        return renderer.Capture();
    }

    Window window{Window::Kind::Offscreen, kMiddle * 2};
    GlRenderer renderer;
    VirtualOperatingSystem os;
    TemporaryFolder data;
    Engine engine{window, os, {.dataFolder = data.Path()}};
    const Model ball{Json::Parse(
        R"({"palette": {"ink": "#000000"}, "shapes": [{"sphere": 1, "color": "#ff0000", "glow": 1}]})",
        "ball")};
    Camera& camera = At({0, 0, -10}).Add<Camera>();
};

TEST_F(Picture, AModelHasASmoothInkOutlineAndFlashes) {
    ModelRenderer& model = AddModel(At(vec3(0)), ball);
    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(kMiddle), kRed);
    EXPECT_EQ(shot.At({0, 0}), kGreen);
    int ink = 0;
    for (int x = 0; x < kMiddle.x; ++x)
        ink += shot.At({x, kMiddle.y}) == PackedColor{0, 0, 0, 255};
    EXPECT_THAT(ink, testing::AllOf(testing::Ge(1), testing::Le(3)));
    const auto isBlended = [](PackedColor pixel) { return pixel[1] > 0 && pixel[1] < 255; };
    EXPECT_GT(std::count_if(shot.pixels.begin(), shot.pixels.end(), isBlended), 200);

    model.SetFloat("_Hit", 1);
    EXPECT_EQ(Shoot().At(kMiddle), kFlash);
}

TEST_F(Picture, AModelHidesOnlyTheOccludedSpritesBehindIt) {
    AddModel(At(vec3(0)), ball);
    auto& sprite = At(vec3(0)).Add<SpriteRenderer>();
    sprite.color = {0, 0, 1, 1};
    const std::tuple<float, bool, PackedColor> cases[]{{2, true, kRed}, {2, false, kBlue}, {-2, true, kBlue}};
    for (const auto& [z, occluded, seen] : cases) {
        sprite.Node().SetPosition({0, 0, z});
        sprite.occluded = occluded;
        EXPECT_EQ(Shoot().At(kMiddle), seen);
    }
}

TEST_F(Picture, AModelViewShowsItsModelOverTheUiBelowIt) {
    SceneObject& panel = At(vec3(0)).Add<Canvas>().Node().AddChild("Panel");
    panel.Add<Image>().color = {0, 0, 1, 1};
    auto& view = panel.Add<ModelView>();
    view.focus = vec3(0);
    AddModel(view.Stand(), ball);

    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(kMiddle), kRed);
    EXPECT_EQ(shot.At(kMiddle + 47), kBlue);
    EXPECT_EQ(shot.At(kMiddle + 60), kGreen);
}

TEST_F(Picture, APlainFillCoversOrBlendsAsAWhiteTexelWould) {
    auto& fill = At(vec3(0)).Add<Canvas>().Node().AddChild("Fill").Add<Image>();
    const std::pair<Color, PackedColor> cases[]{{{1, 0, 0, 1}, kRed}, {{0, 0, 1, 0.5f}, {0, 127, 128, 255}}};
    for (const auto& [color, seen] : cases) {
        fill.color = color;
        EXPECT_EQ(Shoot().At(kMiddle), seen);
    }
}

}  // namespace
}  // namespace mm
