/*
 * Checks the geometry, batches and colours that UI pictures turn into. Each Drawing test starts
 * from a 200 by 200 image that fills a frame in the middle of a larger canvas, changes one thing,
 * and measures the next draw list. Area and centre of gravity stand in for a look at the picture:
 * overlapping pieces add area, gaps lose it, and a fill on the wrong side moves the centre.
 */
#include "engine/core/Json.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/UiTest.h"

namespace mm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Drawing : UiTest {
    // The area of the triangles that are drawn, and their centre of gravity.
    std::pair<float, vec2> Coverage() {
        const DrawList& list = engine->Draw();
        float area = 0;
        vec2 moment{0};
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return list.vertices[list.indices[i + n]].position; };
            const vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
            // Half the cross product is the triangle's area; the absolute value makes its winding
            // irrelevant. Each centre is weighted by that area. With nothing drawn the area is 0
            // and the centre is not a number.
            const float part = std::abs(a.x * b.y - a.y * b.x) / 2;
            area += part;
            moment += part * (corner(0) + corner(1) + corner(2)) / 3.0f;
        }
        return {area, moment / area};
    }

    // Must be declared before the image, which is made inside it.
    SceneObject& frame = AddBox(canvas, {{100, 100}, {300, 300}});
    Image& image = AddBox(frame, {{0, 0}, {200, 200}}).Add<Image>();
};

TEST(Sprites, AreFoundByKeyAndAnUnknownOneIsNamed) {
    EXPECT_EQ(Json::Parse("\"icons/coin\"", "a.json").As<Sprite>(), Sprite("icons/coin"));
    EXPECT_FALSE(Sprite(""));
    EXPECT_THAT([] { Json::Parse(R"({"icon": "icons/none"})", "a.json")["icon"].As<Sprite>(); },
                ThrowsMessage<ContentError>(HasSubstr("icon: there is no sprite \"icons/none\"")));
}

TEST_F(Drawing, AScalerShowsAllOfTheReferenceOnPhonesAndTablets) {
    canvas.Add<CanvasScaler>();
    // The scale is the smaller of the two ratios to 1080 by 1920, so that area always fits. The
    // phone has 540 / 1080 = 0.5 and gains height, the tablet 1024 / 1920 = 0.533 and gains width.
    for (const auto [pixels, units] :
         {std::pair{ivec2(540, 1170), vec2(1080, 2340)}, {{768, 1024}, {1440, 1920}}}) {
        screen.size = pixels;
        RunFrames();
        EXPECT_THAT(canvas.Rect().Size(), IsAt(units.x, units.y));
        EXPECT_THAT(canvas.Rect().WorldBox().max, IsNear(vec2(pixels), 0.01f));
    }
}

TEST_F(Drawing, FillsCoverTheirShareOnTheirSide) {
    using enum Image::Fill;
    // Turning fills start at the top, and y points up, so a clockwise quarter is the upper right
    // with its centre at (250, 250). Three quarters lack only the upper left: (4 * 200 - 150) / 3
    // = 216.67 across and (4 * 200 - 250) / 3 = 183.33 up.
    const std::tuple<Image::Fill, float, vec2> cases[]{
        {Left, 0.25f, {125, 200}},      {Right, 0.25f, {275, 200}},
        {Bottom, 0.5f, {200, 150}},     {Top, 0.5f, {200, 250}},
        {Clockwise, 0.25f, {250, 250}}, {Clockwise, 0.75f, {216.67f, 183.33f}},
        {Clockwise, 0.5f, {250, 200}},  {CounterClockwise, 0.25f, {150, 250}}};
    image.sprite = "ui/panel";
    for (const auto& [fill, amount, center] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_NEAR(Coverage().first, 200 * 200 * amount, 1);
        EXPECT_THAT(Coverage().second, IsAt(center.x, center.y, 0.1f));
    }
}

TEST_F(Drawing, SlicesAndTilesNeitherOverlapNorLeaveTheirRectangle) {
    image.Rect().SetSize({30, 170});
    image.sprite = "ui/panel";
    EXPECT_NEAR(Coverage().first, 30 * 170, 1);
    image.sprite = "ui/pattern_dots";
    image.tiled = true;
    // An offset below 0 and one above 1, neither a whole tile, so that tiles are cut at the edges.
    image.tileOffset = {-0.3f, 2.6f};
    EXPECT_NEAR(Coverage().first, 30 * 170, 1);
    image.tiled = false;
    image.preserveAspect = true;
    // A square picture in 30 by 170 is held to the shorter side.
    EXPECT_NEAR(Coverage().first, 30 * 30, 1);
}

TEST_F(Drawing, AMaskCutsEvenTurnedPicturesAndCostsNoDrawCall) {
    image.sprite = "ui/panel";
    frame.Add<Mask>();
    // Three times the size and turned by 30 degrees, the image still covers the whole frame, so
    // the mask must leave exactly 200 by 200.
    image.Node().SetLocalScale(3).SetLocalRotation(Euler(0, 0, 30));
    EXPECT_NEAR(Coverage().first, 200 * 200, 1);
    AddBox(canvas, {{0, 400}, {200, 500}}).Add<Label>().SetText("text");
    // The masked image and the text outside the mask share one command, so the cut is made in the
    // geometry and not by a change of state between draws.
    EXPECT_EQ(engine->Draw().commands.size(), 1);
}

TEST_F(Drawing, OnlyALargePlainFillIsDrawnWithoutThePicture) {
    const auto batches = [&] {
        std::vector<DrawList::Batch2D> found;
        // std::get throws if a command is anything but a flat batch, which would fail the test.
        for (const DrawList::Command& command : engine->Draw().commands)
            found.push_back(std::get<DrawList::Batch2D>(command));
        return found;
    };
    const Box screen{vec2(0), Screen().Size()};
    image.Rect().SetSize(screen.Size());
    AddBox(canvas, {{0, 0}, {10, 10}}).Add<Image>();
    image.color.a = 0.5f;
    auto found = batches();
    // The large fill goes without a texture and therefore cannot share a batch with the small one.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].texture, nullptr);
    EXPECT_FALSE(found[0].isOpaque);
    // The small fill samples the atlas's white.
    EXPECT_EQ(found[1].texture, &AtlasTexture());

    image.color.a = 1;
    EXPECT_TRUE(batches()[0].isOpaque);
    image.additive = true;
    EXPECT_FALSE(batches()[0].isOpaque);
    image.sprite = "ui/panel";
    // With a sprite the large image needs the atlas as well, and the two fall into one batch.
    EXPECT_EQ(batches().size(), 1);
}

TEST_F(Drawing, WhatCannotBeSeenIsNeitherDrawnNorListed) {
    auto& group = frame.Add<CanvasGroup>();
    auto& nested = frame.Add<Canvas>();
    frame.Add<Mask>();
    image.Node().Add<Label>().SetText("<color=red>Hello");
    const auto seen = [&] {
        return std::pair(!engine->Draw().vertices.empty(), Shared<Ui>().VisibleTexts().size());
    };
    const std::pair<bool, size_t> nothing{false, 0};

    // The list holds the text as it is read, without its colour tag.
    EXPECT_EQ(Shared<Ui>().VisibleTexts().at(0).text, "Hello");
    group.alpha = 0;
    EXPECT_EQ(seen(), nothing);
    group.alpha = 1;
    nested.SetEnabled(false);
    EXPECT_EQ(seen(), nothing);
    nested.SetEnabled(true);
    // Moves the label out of the frame, where the mask cuts all of it away.
    image.Rect().SetAnchoredPosition({100, 400});
    EXPECT_EQ(seen(), nothing);
    // The place stays the same; with the mask off, the text is seen again.
    nested.overrideSorting = true;
    frame.Get<Mask>().SetEnabled(false);
    EXPECT_NE(seen(), nothing);
}

TEST_F(Drawing, OnlyAWholeUnfadedOpaqueScreenSparesWhatLiesBeneath) {
    const vec2 size = screen.Size();
    auto& wall = AddBox(canvas, {{0, 0}, size}).Add<Image>();
    auto& group = wall.Node().Add<CanvasGroup>();
    // Each plain picture is one quad of six indices, so this counts the pictures that were drawn:
    // the image and the wall.
    const auto quads = [&] { return engine->Draw().indices.size() / 6; };

    EXPECT_EQ(quads(), 2u);
    wall.opaque = true;
    EXPECT_EQ(quads(), 1u);
    group.alpha = 0.9f;
    EXPECT_EQ(quads(), 2u);
    group.alpha = 1;
    // A gap of 2 at the left edge is enough to bring the image back, though the wall still hides
    // it: what counts is whether the wall covers the whole screen.
    wall.Rect().SetOffsets({2, 0}, size);
    EXPECT_EQ(quads(), 2u);
}

TEST_F(Drawing, GroupsAndGradientsMultiplyIntoTheCorners) {
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    frame.Add<CanvasGroup>().alpha = 0.4f;
    image.Node().Add<UIGradient>().colors = {Rgb(0xff0000), Rgb(0x0000ff)};
    // The two groups leave 0.5 * 0.4 = 0.2, and 255 * 0.2 = 51. The colours are multiplied by
    // alpha too, so full red becomes 51 and not 255. The first colour is at the top.
    const auto& corners = engine->Draw().vertices;
    ASSERT_EQ(corners.size(), 4);
    for (const Vertex2D& corner : corners)
        EXPECT_EQ(corner.color,
                  (corner.position.y > 200 ? PackedColor{51, 0, 0, 51} : PackedColor{0, 0, 51, 51}));
}

}  // namespace
}  // namespace mm
