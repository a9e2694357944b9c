/*
 * Tests what views do around their content: fitting the safe area, making room for a banner and
 * playing show and hide animations. Animations are attached through the fixture's decorate hook,
 * which has to be set before the first add builds a view.
 */
#include "flow/FlowTest.h"
#include "flow/views/FlowBannerController.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Views = FlowTest;

TEST_F(Views, KeepClearOfTheNotchAndTheBanner) {
    screen.size = {1125, 1500};  // Wider than the reference, so 1920 units high.
    screen.notch = 75;
    GameCommand::Add<Page>().Build();
    Settle();
    const RectTransform& safe = *ViewOf<Page>().safeView;
    // The notch takes 75 of the 1500 pixels.
    EXPECT_NEAR(safe.WorldBox().max.y, 1425, 0.01f);

    auto& banner = Shared<FlowBannerController>();
    banner.UpdateBannerHeight(150);
    banner.UpdateBannerStatus(true);
    RunFrames();
    // The banner height is given in pixels and the offset in canvas units: 150 * 1920 / 1500 =
    // 192.
    EXPECT_FLOAT_EQ(safe.OffsetMin().y, 192);
    banner.UpdateBannerStatus(false);
    RunFrames();
    EXPECT_EQ(safe.OffsetMin().y, 0);
}

TEST_F(Views, MayIgnoreSidesOfTheSafeArea) {
    using enum SafeAreaIgnore;
    screen.size = {100, 100};
    // On a screen of 100 by 100 the safe box gives anchors from 0.1 to 0.7 and from 0.2 to 0.8. An
    // ignored side goes to the screen's edge, 0 or 1, and the others keep their value.
    for (const auto& [ignore, anchors] :
         std::vector<std::pair<SafeAreaIgnore, Box>>{{NONE, {{0.1, 0.2}, {0.7, 0.8}}},
                                                     {HEIGHT, {{0.1, 0}, {0.7, 1}}},
                                                     {WIDTH, {{0, 0.2}, {1, 0.8}}},
                                                     {TOP, {{0.1, 0.2}, {0.7, 1}}},
                                                     {LEFT, {{0, 0.2}, {0.7, 0.8}}},
                                                     {ALL, {{0, 0}, {1, 1}}}}) {
        RectTransform& panel = NewObject().Rect().Stretch();
        SafeArea::ApplySafeArea(panel, {{10, 20}, {70, 80}}, ignore);
        // The extra parentheses keep the macro from splitting its argument at the comma in the
        // braces.
        EXPECT_EQ((Box{panel.AnchorMin(), panel.AnchorMax()}), anchors) << static_cast<int>(ignore);
    }
}

TEST_F(Views, AReleaseWaitsForTheHideAnimationUnlessItIsSkippedOrTheViewIsDisabled) {
    decorate = [](NotingView& view) {
        view.Node().Add<CanvasGroup>();
        auto& animation = view.Node().Add<FadeUIAnimation>();
        animation.element = view.element;
        // Longer than the one second that Settle runs, so that a release can be observed halfway.
        animation.durationHide = 4;
    };
    GameCommand::Add<Page>().Build();
    GameCommand::Add<Popup>().Build();
    Settle();

    GameCommand::Release<Popup>().IgnoreAnimationHide().Build();
    EXPECT_THAT(Settle(), ElementsAre("Popup released", "Page on top"));

    GameCommand::Release<Page>().OnCompleted(NoteReleased()).Build();
    EXPECT_THAT(Settle(), IsEmpty());
    // One of four seconds has passed, so a quarter of the alpha is gone.
    EXPECT_NEAR(ViewOf<Page>().Node().Get<CanvasGroup>().alpha, 0.75f, 0.02f);
    // A disabled view cannot finish its animation, so the release stops waiting. The callback
    // reports it, while the view itself notes nothing.
    ViewOf<Page>().Node().SetActive(false);
    EXPECT_THAT(Settle(), ElementsAre("gone"));
}

TEST_F(Views, ABubbleOvershootsAndReportsWhenItHasSettled) {
    decorate = [](NotingView& view) {
        auto& bubble = view.Node().Add<BubbleUIAnimation>();
        bubble.element = view.element;
        bubble.view = view.safeView->Node();
    };
    FlowObservable::UIEvent<Page>().OnShowCompleted.Subscribe(NewObject(), [&] { notes.push_back("shown"); });
    GameCommand::Add<Page>().Build();
    // Stops at the first note, when the animation has just begun. It is an assertion because the
    // view read below must exist.
    ASSERT_TRUE(RunUntil([&] { return !notes.empty(); }));
    const SceneObject& bubble = ViewOf<Page>().safeView->Node();
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 0.9f);
    // The scale starts at 0.9, passes 1.01 within 0.2 seconds and ends at exactly 1.
    EXPECT_TRUE(RunUntil([&] { return bubble.LocalScale().x > 1.01f; }, 0.2));
    EXPECT_THAT(Settle(), ElementsAre("Page active", "shown"));
    EXPECT_EQ(bubble.LocalScale(), vec3(1));
}

}  // namespace
}  // namespace mm
