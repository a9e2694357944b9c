/*
 * Checks what the renderer would draw without looking at pixels: engine->Draw() turns the scene
 * into a list of commands, and the tests count and inspect its batches, poses and bounds. A camera
 * 20 units in front of the origin sees most of the scenes, so positions in the tests are chosen
 * against that. The last tests hold the renderer to two promises about the whole run, that drawing
 * changes no outcome and that a warm scene allocates nothing.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingTexts.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ModelView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Allocations.h"
#include "support/DrawListFacts.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using MeshBatch = DrawList::MeshBatch;

class Rendering : public EngineTest {
protected:
    static Camera& NewCamera() { return NewObject("Camera").SetLocalPosition({0, 0, -20}).Add<Camera>(); }
    static SceneObject& At(vec3 position) { return NewObject().SetLocalPosition(position); }
    static SceneObject& NewCanvas() { return NewObject("Canvas").Add<Canvas>().Node(); }
    // Draws the scene anew at each call, so a change made between two calls shows in the second.
    std::vector<MeshBatch> Meshes() { return CommandsOf<MeshBatch>(engine->Draw()); }
};

TEST_F(Rendering, ScreenPointsRaysAndTheProjectionAgree) {
    Camera& camera = NewCamera();
    camera.Node().SetPosition({2, 9, -14}).SetRotation(Euler(30, -10, 5));
    const vec3 point{1, 0, 2};

    const vec2 pixel = camera.WorldToScreenPoint(point);
    // The point has a height of 0, so the ray through its pixel must meet the ground exactly
    // there. The same ray runs downward from a height of 9 and never meets a plane at 10.
    EXPECT_LT(glm::distance(*camera.ScreenPointToRay(pixel).HitPlane(vec3(0), kUp), point), 1e-3f);
    EXPECT_FALSE(camera.ScreenPointToRay(pixel).HitPlane({0, 10, 0}, kUp));

    const Lens lens = camera.CurrentLens();
    const vec4 clip = lens.ViewProjection(screen.size) * vec4(point, 1);
    // Takes clip space from -1..1 to pixels, so that the matrix and the camera's own conversion
    // can be compared.
    EXPECT_LT(glm::distance((vec2(clip) / clip.w + 1.0f) / 2.0f * vec2(screen.size), pixel), 0.01f);
    EXPECT_NEAR(clip.z / clip.w, lens.Depth(lens.ToScreen(point).z), 1e-5f);
}

TEST_F(Rendering, TheDesignedRectangleFitsEveryScreen) {
    Camera& camera = NewCamera();
    camera.fieldOfView = 90;
    camera.designAspect = 0.6f;
    // With 90 degrees at a distance of 20 the designed view reaches 20 up and 12 across, so (12,
    // 20) is its corner. A narrow screen keeps the width and gains height: 540 by 1170 reaches 26
    // up, and the corner sits at 0.5 + 0.5 * 20 / 26 = 0.8846. A wide one keeps the height: 768 by
    // 1024 reaches 15 across, which puts the corner at 0.9.
    const std::pair<ivec2, vec2> cornerShares[]{
        {{540, 1170}, {1, 0.8846f}}, {{600, 1000}, {1, 1}}, {{768, 1024}, {0.9f, 1}}};
    for (const auto& [size, share] : cornerShares) {
        screen.size = size;
        EXPECT_LT(glm::distance(vec2(camera.WorldToScreenPoint({12, 20, 0})) / vec2(size), share), 1e-3f);
    }
}

TEST_F(Rendering, OverlaysFollowTheBaseAndSeeOnlyTheirLayers) {
    Camera &base = NewCamera(), &overlay = NewCamera();
    overlay.isOverlay = true;
    base.cullingMask = 1 << 2;
    overlay.cullingMask = 1 << 1;
    for (const int layer : {1, 2, 3}) {
        SceneObject& object = NewObject();
        object.SetLayer(layer);
        // The hit value carries the layer into the draw list, so that each batch tells which model
        // it came from. Layer 3 is in neither mask and must never appear.
        AddModel(object, "units/archer").SetFloat("_Hit", static_cast<float>(layer));
    }
    ASSERT_EQ(Meshes().size(), 1u);

    // Until it is in the stack of a base camera, an overlay draws nothing; with its base disabled
    // it draws nothing again.
    base.stack = {overlay};
    ASSERT_EQ(Meshes().size(), 2u);
    EXPECT_EQ(Meshes()[0].finish.hit, 2);
    EXPECT_EQ(Meshes()[1].finish.hit, 1);

    base.SetEnabled(false);
    EXPECT_TRUE(engine->Draw().commands.empty());
}

TEST_F(Rendering, AFigureIsOneCallAndAThousandLikeThingsAreOneToo) {
    NewCamera();
    AddModel(NewObject(), "units/archer");
    for (int i = 0; i < 1000; ++i) {
        AddModel(At({0, static_cast<float>(i) / 1000, 0}), "props/tuft");
        NewObject().Add<SpriteRenderer>();
    }
    // One tuft far to the side and one archer behind the camera. Neither may be drawn, so the
    // count of poses stays at 1000.
    AddModel(At({50, 0, 0}), "props/tuft");
    AddModel(At({0, 0, -30}), "units/archer");

    const auto meshes = Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    // The order of the two batches is left open; the larger one must be the tufts.
    EXPECT_EQ(std::max(meshes[0].poseCount, meshes[1].poseCount), 1000u);
    // The figure's shadow, and the sprites.
    EXPECT_EQ(CommandsOf<DrawList::Batch2D>(engine->Draw()).size(), 2u);
}

TEST_F(Rendering, WhatIsHiddenOrGoneIsNotDrawn) {
    NewCamera();
    ModelRenderer& first = AddModel(NewObject(), "units/archer");
    ModelRenderer& second = AddModel(NewObject(), "units/zombie_boss");
    ModelRenderer& third = AddModel(NewObject(), "units/archer");
    first.Node().Destroy();
    third.SetEnabled(false);
    second.Joint("head").SetActive(false);
    second.Joint("armL").Destroy();
    RunFrames();

    const DrawList& list = engine->Draw();
    // Only the second model is left. Its hidden and destroyed joints keep their places in the list
    // of poses, as empty ones.
    ASSERT_EQ(CommandsOf<MeshBatch>(list).size(), 1u);
    // The head with its four joints, the arm and the maul in its hand.
    EXPECT_EQ(std::count(list.poses.begin(), list.poses.end(), MeshPose{}), 7);
}

TEST_F(Rendering, AWorldCanvasFacesTheCameraFromItsPlace) {
    const Camera& camera = NewCamera();
    // The body is turned nearly edge-on. The canvas must ignore that, or its bounds would be far
    // too narrow.
    SceneObject& body = At({1, 2, 0}).SetLocalRotation(Euler(0, 80, 0));
    // 200 by 100 units of the canvas cover 1 by 0.5 of the world, centred on the body: from (0.5,
    // 1.75) to (1.5, 2.25).
    AddWorldCanvas(body, "Bar").Node().Add<Image>().Rect().SetSizeDelta({200, 100});

    const Box bar = FlatBounds(engine->Draw());
    EXPECT_LT(glm::distance(bar.min, vec2(camera.WorldToScreenPoint({0.5f, 1.75f, 0}))), 0.1f);
    EXPECT_LT(glm::distance(bar.max, vec2(camera.WorldToScreenPoint({1.5f, 2.25f, 0}))), 0.1f);
}

TEST_F(Rendering, AModelViewIsDrawnBetweenItsNeighboursAndByNoCamera) {
    NewCamera();
    SceneObject& canvas = NewCanvas();
    canvas.AddChild("Under").Add<Image>();
    auto& view = canvas.AddChild("View").Add<ModelView>();
    canvas.AddChild("Over").Add<Image>();
    AddModel(view.Stand().AddChild("Figure"), "units/archer");
    RunFrames();

    const DrawList& list = engine->Draw();
    EXPECT_TRUE(std::holds_alternative<DrawList::Batch2D>(list.commands.front()));
    EXPECT_TRUE(std::holds_alternative<DrawList::Batch2D>(list.commands.back()));
    // A single mesh batch, although a camera looks on too: the figure is drawn for its view alone.
    EXPECT_EQ(CommandsOf<MeshBatch>(list).size(), 1u);
    EXPECT_EQ(CommandsOf<DrawList::Begin3D>(list).at(0).area, view.Rect().WorldBox());
}

TEST_F(Rendering, FloatingTextsRiseEndAndAreUsedAgainInTheWorldAndTheUi) {
    const Camera& camera = NewCamera();
    // The same spot twice, as a point of the world and as the pixel it falls on, so both kinds of
    // parent must start at the middle of the screen.
    const std::pair<SceneObject*, vec3> places[]{{&NewObject(), vec3(0)},
                                                 {&NewCanvas(), camera.WorldToScreenPoint(vec3(0))}};
    for (const auto& [parent, position] : places) {
        auto& texts = parent->AddChild("Texts").Add<FloatingTexts>();
        // Without spread the start is not scattered, which makes the rise measurable.
        const Label& label = texts.Show(position, 86, {.seconds = 1, .spread = vec2(0)});
        const vec2 start = FlatBounds(engine->Draw()).Center();
        EXPECT_LT(glm::distance(start, vec2(screen.size) / 2.0f), 15);
        RunSeconds(0.5);
        EXPECT_GT(FlatBounds(engine->Draw()).Center().y, start.y + 30);
        RunSeconds(0.6);
        EXPECT_TRUE(engine->Draw().commands.empty());
        // The same address proves that the label of the finished text is used again.
        EXPECT_EQ(&texts.Show(position, "Block", {}), &label);
        // Takes the text just shown out of the picture, or it would spoil the bounds measured for
        // the next place.
        texts.SetEnabled(false);
    }
}

TEST_F(Rendering, NeitherDrawingNorEffectsChangeTheRun) {
    const auto run = [&](bool withEffects, bool drawn) {
        Relaunch();
        NewCamera();
        auto& sparks = NewObject().Add<ParticleSystem>("weather/snow");
        sparks.SetEnabled(withEffects);
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            if (drawn) engine->Draw();
        }
        // The next random number reveals whether anything drew from the shared generator during
        // the run: one draw too many would shift it. The last particle's position does the same
        // for the effect itself.
        return std::pair(Random::Value(), withEffects ? sparks.Particles().back().position : vec3(0));
    };
    EXPECT_EQ(run(true, true), run(true, false));
    EXPECT_EQ(run(true, true).first, run(false, false).first);
}

TEST_F(Rendering, AnAnimatedSceneAllocatesNothingOnceItRuns) {
    NewCamera();
    AddModel(NewObject(), "units/archer").Node().Add<Animator>("units/archer");
    AddModel(NewObject(), "arenas/woods_ground");
    AddWorldCanvas(NewObject(), "Bar").Node().Add<Label>().SetText("312");
    const auto play = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            engine->Draw();
        }
    };
    // The first round lets buffers and caches grow to their size, so the second measures only the
    // steady state.
    play();
    EXPECT_EQ(AllocationsOf(play), 0u);
}

}  // namespace
}  // namespace mm
