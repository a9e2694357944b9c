/*
 * Builds single tutorial steps around an empty target and taps at its place to find out when a tap
 * counts. The callback raises clicks, so each test compares that number before and after the
 * moment the step should open.
 */
#include "menu/ScreensTest.h"
#include "widgets/theme/Theme.h"
#include "widgets/tutorial/GameTutorialManager.h"

namespace mm {
namespace {

struct Tutorial : ScreensTest {
    RectTransform& target = *theme::Group(theme::ScreenCanvas(NewObject())).At(100, -500);
    int clicks = 0;

    static vec2 PlaceOf(const auto& part) { return vec2(part.Node().Position()); }
};

TEST_F(Tutorial, AStepTakesOneClickAndOnlyOnceItsHoleHasClosed) {
    TutorialBuilder::CircleFocus(target).SetDelay(0.5f).OnClick([this] { ++clicks; }).Build();
    const Ref<GameTutorialManager> overlay = Await<GameTutorialManager>();
    EXPECT_FALSE(overlay->narrator->IsLive());
    EXPECT_FALSE(overlay->rectangleMask->IsLive());
    // This passes the delay of 0.5 but not the closing of the hole that follows, so the tap must
    // be lost.
    RunSeconds(0.6f);
    Tap(PlaceOf(target));
    EXPECT_EQ(clicks, 0);

    RunSeconds(overlay->circleMask->durationIn);
    EXPECT_EQ(overlay->circleMask->Rect().Size(), vec2(175));
    EXPECT_LT(glm::distance(PlaceOf(*overlay->circleMask), PlaceOf(target)), 0.1f);
    // 200 from the centre is outside the hole, whose size of 175 reaches only 87.5.
    Tap(PlaceOf(target) + vec2(0, 200));
    EXPECT_EQ(clicks, 0);
    Tap(PlaceOf(target));
    Tap(PlaceOf(target));
    EXPECT_EQ(clicks, 1);
    // The overlay may be destroyed or just inactive by now; the Ref allows asking for both.
    EXPECT_TRUE(RunUntil([&] { return !overlay || !overlay->IsLive(); }, 1));
}

TEST_F(Tutorial, TheNarratorHoldsTheHandBackUntilItsTextIsWholeOrSkipped) {
    TutorialBuilder::RectangleFocus(target).SetTextContent("Look here").OnClick([this] { ++clicks; }).Build();
    auto& overlay = Await<GameTutorialManager>();
    const Label& text = *overlay.narrator->contentText;
    // Stops at the first letters, while the text is begun but not whole.
    ASSERT_TRUE(RunUntil([&] { return text.maxVisibleCharacters > 0; }, 1));
    ASSERT_TRUE(overlay.handRect->Node().IsActive());
    Tap(PlaceOf(target));
    EXPECT_EQ(clicks, 0);

    // A tap on the text shows all 9 characters of "Look here" at once, and only then does the
    // target take its click.
    Tap(PlaceOf(text));
    EXPECT_EQ(text.maxVisibleCharacters, 9);
    Tap(PlaceOf(target));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mm
