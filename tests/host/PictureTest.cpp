/*
 * Renders small scenes through the OpenGL backend into an offscreen window and checks single
 * pixels of the captured picture. Each test places objects around the origin, takes a shot and
 * compares the colours, mostly at the middle. The whole set runs once for each kind of
 * antialiasing, so an expected value must hold for both or allow for their difference.
 */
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
#include "host/gl/Target3D.h"

namespace mm {
namespace {

constexpr PackedColor kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kFlash{255, 204, 204, 255};
// Half the window's size of 540 by 960, and so its middle pixel.
constexpr ivec2 kMiddle{270, 480};

// Real pixels from the real backend, with either antialiasing: a red ball with a black outline before a green
// background.
class Picture : public testing::TestWithParam<gl::Antialiasing> {
protected:
    Picture() { camera.background = {0, 1, 0, 1}; }

    static SceneObject& At(vec3 position) {
        return Shared<World>().Persistent().AddChild("").SetLocalPosition(position);
    }
    Screenshot Shoot() {
        // Steps by no time at all, so that repeated shots differ only by what the test has
        // changed.
        engine.Step(0);
        renderer.Draw(engine.Draw());
        return renderer.Capture();
    }

    // The order of these members matters: the renderer follows the window, and the engine follows
    // the window, system and folder it is given. The camera comes last because its node is created
    // in the engine's world. Destruction runs the other way round.
    Window window{Window::Kind::Offscreen, kMiddle * 2};
    GlRenderer renderer{GetParam()};
    VirtualOperatingSystem os;
    TemporaryFolder data;
    Engine engine{window, os, {.dataFolder = data.Path()}};
    const Model ball{Json::Parse(
        R"({"palette": {"ink": "#000000"}, "shapes": [{"sphere": 1, "color": "#ff0000", "glow": 1}]})",
        "ball")};
    // Looks along positive z, so a larger z lies farther away.
    Camera& camera = At({0, 0, -10}).Add<Camera>();
};

TEST_P(Picture, AModelHasASmoothInkOutlineAndFlashes) {
    ModelRenderer& model = AddModel(At(vec3(0)), ball);
    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(kMiddle), kRed);
    EXPECT_EQ(shot.At({0, 0}), kGreen);
    int ink = 0;
    // Walks from the left edge to the middle and so crosses the outline once. Fully black pixels
    // count its solid width, which has to be one to three.
    for (int x = 0; x < kMiddle.x; ++x)
        ink += shot.At({x, kMiddle.y}) == PackedColor{0, 0, 0, 255};
    EXPECT_THAT(ink, testing::AllOf(testing::Ge(1), testing::Le(3)));
    // Green strictly between 0 and 255 marks a pixel where the outline blends into the background.
    const auto isBlended = [](PackedColor pixel) { return pixel[1] > 0 && pixel[1] < 255; };
    EXPECT_GT(std::count_if(shot.pixels.begin(), shot.pixels.end(), isBlended), 200);

    model.SetFloat("_Hit", 1);
    EXPECT_EQ(Shoot().At(kMiddle), kFlash);
}

// A part that covers what lies beneath may still be tinted: all of it, its background too, is dimmed.
TEST_P(Picture, ATintDimsAnOpaquePart) {
    AddModel(At(vec3(0)), ball);
    engine.Step(0);
    DrawList list = engine.Draw();
    // A reference into the list, so the tint set below is part of what gets drawn.
    auto& world = std::get<DrawList::Begin3D>(list.commands.front());
    ASSERT_EQ(world.background.a, 1);
    world.tint = {0.5f, 0.5f, 0.5f, 1};
    renderer.Draw(list);
    Screenshot shot = renderer.Capture();
    // Half of 255 is 127.5, which may be rounded either way.
    const auto half = testing::AnyOf(127, 128);
    EXPECT_THAT(shot.At(kMiddle), testing::ElementsAre(half, 0, 0, 255));
    EXPECT_THAT(shot.At({0, 0}), testing::ElementsAre(0, half, 0, 255));
}

TEST_P(Picture, AModelHidesOnlyTheOccludedSpritesBehindIt) {
    AddModel(At(vec3(0)), ball);
    auto& sprite = At(vec3(0)).Add<SpriteRenderer>();
    sprite.color = {0, 0, 1, 1};
    // At z 2 the sprite is behind the ball, which hides it only if it is marked as occluded. At -2
    // it is in front and shows even then.
    const std::tuple<float, bool, PackedColor> cases[]{{2, true, kRed}, {2, false, kBlue}, {-2, true, kBlue}};
    for (const auto& [z, occluded, seen] : cases) {
        sprite.Node().SetPosition({0, 0, z});
        sprite.occluded = occluded;
        EXPECT_EQ(Shoot().At(kMiddle), seen);
    }
}

// Only meshes are softened: the edges of a sprite in the world, before the ball and before the background,
// stay as sharp as they are drawn.
TEST_P(Picture, ASpriteInTheWorldKeepsItsEdges) {
    AddModel(At(vec3(0)), ball);
    // Placed so that its left edge lies before the ball and its right edge before the background.
    At({1, 0, -1}).Add<SpriteRenderer>().color = {0, 0, 1, 1};
    Screenshot shot = Shoot();
    // Counts as no blue outside the picture, so that the searches below stop at its border.
    const auto blue = [&](int x) { return x < 0 || x >= shot.size.x ? 0 : shot.At({x, kMiddle.y})[2]; };
    // Finds the run of fully blue pixels on the middle row, from first to last.
    int first = 0;
    while (first < shot.size.x && blue(first) != 255)
        ++first;
    int last = first;
    while (blue(last + 1) == 255)
        ++last;
    ASSERT_LT(first, last);
    // Between all blue and none lies at most the pixel that the edge crosses.
    int before = first - 1, after = last + 1;
    while (blue(before) > 0)
        --before;
    while (blue(after) > 0)
        ++after;
    // The pixels between the last one without blue and the first full one are blended. With first
    // at 300 and before at 298, that is one pixel, the most allowed.
    EXPECT_LE(first - 1 - before, 1);
    EXPECT_LE(after - last - 1, 1);
    EXPECT_EQ(shot.At({before, kMiddle.y}), kRed);
    EXPECT_EQ(shot.At({after, kMiddle.y}), kGreen);
}

TEST_P(Picture, AModelViewShowsItsModelOverTheUiBelowIt) {
    SceneObject& panel = At(vec3(0)).Add<Canvas>().Node().AddChild("Panel");
    panel.Add<Image>().color = {0, 0, 1, 1};
    auto& view = panel.Add<ModelView>();
    // Aims the view at the origin of its stand, where the ball is placed.
    view.focus = vec3(0);
    AddModel(view.Stand(), ball);

    Screenshot shot = Shoot();
    EXPECT_EQ(shot.At(kMiddle), kRed);
    // The offset applies to both axes. At 47 the pixel is outside the ball but still on the panel,
    // and at 60 it is past the panel's corner.
    EXPECT_EQ(shot.At(kMiddle + 47), kBlue);
    EXPECT_EQ(shot.At(kMiddle + 60), kGreen);
    // Its outline is as smooth against the UI as in the world.
    const auto isInkOnBlue = [](PackedColor pixel) {
        // No red or green but some blue means ink blended with the panel, not with the green
        // background.
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] > 0 && pixel[2] < 255;
    };
    EXPECT_GT(std::count_if(shot.pixels.begin(), shot.pixels.end(), isInkOnBlue), 100);
}

TEST_P(Picture, APlainFillCoversOrBlendsAsAWhiteTexelWould) {
    auto& fill = At(vec3(0)).Add<Canvas>().Node().AddChild("Fill").Add<Image>();
    // Blue at half alpha over the green background leaves about half of each, 127 and 128, and the
    // result stays opaque.
    const std::pair<Color, PackedColor> cases[]{{{1, 0, 0, 1}, kRed}, {{0, 0, 1, 0.5f}, {0, 127, 128, 255}}};
    for (const auto& [color, seen] : cases) {
        fill.color = color;
        EXPECT_EQ(Shoot().At(kMiddle), seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Antialiasing, Picture,
                         testing::Values(gl::Antialiasing::Multisampled, gl::Antialiasing::Filtered),
                         [](const auto& kind) {
                             // Names each run after its antialiasing, so that a failure shows
                             // which kind it concerns.
                             return kind.param == gl::Antialiasing::Filtered ? "Filtered" : "Multisampled";
                         });

}  // namespace
}  // namespace mm
