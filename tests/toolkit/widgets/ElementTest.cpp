/*
 * Checks tweened elements, reflection tweens, tab pages, colour groups and time groups by running
 * simulated time and reading the state that results. The first tests share a panel whose show is a
 * one-second linear scale, so progress can be read straight off its scale. The later ones build
 * their objects on the spot, and their expected numbers follow from the sizes and factors set up
 * there.
 */
#include "support/UiTest.h"
#include "toolkit/motion/PlayerTweens.h"
#include "toolkit/time/TimeKeeper.h"
#include "toolkit/widgets/GroupColorUI.h"
#include "toolkit/widgets/UIElement.h"
#include "toolkit/widgets/VexoTab.h"

namespace mm {
namespace {

struct Elements : UiTest {
    // The initialisers of panel and element below run before this body, although they are written
    // after it. From a fresh start the panel's scale equals the seconds shown.
    Elements() { element.localTweenShow = panel.Add<TweenPlayer>().AddScale(panel, 0, 1, {1, Ease::Linear}); }

    SceneObject& panel = canvas.AddChild("Panel", false);
    UIElement& element = panel.Add<UIElement>();
};

TEST_F(Elements, CloseByRunningTheirShowBackFromWhereItIs) {
    element.Show();
    RunSeconds(0.5);
    // The scale is 0.5 here, so the way back takes half a second: 0.25 s later it is 0.25, and a
    // further 0.3 s passes the end, where the panel is deactivated.
    element.Close();
    RunSeconds(0.25);
    EXPECT_NEAR(panel.LocalScale().x, 0.25f, 0.02f);
    EXPECT_TRUE(panel.IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Elements, AShowCallsOffACloseThatIsRunning) {
    auto& group = panel.Add<CanvasGroup>();
    // The last number holds the fade back by 0.1 s. After 0.2 s it has run for half of its own 0.2
    // s, hence an alpha of 0.5.
    element.tweenClose = panel.Add<TweenPlayer>().AddFade(group, 1, 0, {0.2f, Ease::Linear, 0.1f});
    element.show(true);
    EXPECT_EQ(panel.LocalScale().x, 1);
    element.Close();
    RunSeconds(0.2);
    EXPECT_NEAR(group.alpha, 0.5f, 0.01f);

    // The close is half done. Running on for a second shows that it was called off, since its
    // remainder would take alpha to 0 and deactivate the panel. Alpha must return to 1 too, though
    // the show itself only scales.
    element.show(true);
    RunSeconds(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(group.alpha, 1);
    // With true the close reaches its end within the call, so no time is run before the checks.
    element.close(true);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Elements, AReflectionTweenWritesToTheMembersThatAreLeft) {
    auto &gone = NewObject().Add<Image>(), &kept = NewObject().Add<Image>();
    ColorReflectionTween tween;
    tween.to = kWhite;
    tween.value = {gone, &Image::color};
    tween.extraValue = {{kept, &Image::color}};
    gone.Node().Destroy();
    RunFrames();
    // The main target is gone and the extra one is left. The write must still reach the latter,
    // halfway from 0 to white, while Current gives Color(0) and not the kept image's 0.5.
    tween.Apply(0.5f);
    EXPECT_EQ(kept.color, Color(0.5f));
    EXPECT_EQ(tween.Current(), Color(0));
}

using Widgets = UiTest;

TEST_F(Widgets, ALowerTabSlidesItsPageInFromTheLeft) {
    auto& tabs = Instantiate(canvas, "Tabs", [](SceneObject& root) -> VexoGroupTab& {
        auto& group = root.Add<VexoGroupTab>();
        group.pageSwapTween = group.useCanvasGroupHide = true;
        group.viewPort = root.Rect().Stretch();
        for (const float x : {0, 100, 200}) {
            SceneObject& tab = AddBox(root, {{x, 0}, {x + 100, 100}});
            tab.Add<ExButton>().targetGraphic = tab.Add<Image>();
            group.groupTab.emplace_back(tab.Add<VexoTab>());
            group.groupLayer.emplace_back(root.AddChild("Page").Add<CanvasGroup>().Node());
        }
        return group;
    });
    tabs.changeTab(2, false, true);
    // The tap at x = 50 lands in the first tab, which spans 0 to 100. The index falls from 2 to 0,
    // so the new page has to start left of 0.
    Tap({50, 50});
    EXPECT_LT(tabs.groupLayer[0]->Position().x, 0);
    RunSeconds(0.4);

    // At rest the pages lie 810 - 270 = 540 apart, the old one having left to the right and faded
    // out.
    EXPECT_FLOAT_EQ(tabs.groupLayer[0]->Position().x, 270);
    EXPECT_FLOAT_EQ(tabs.groupLayer[2]->Position().x, 810);
    EXPECT_EQ(tabs.groupLayer[2]->Get<CanvasGroup>().alpha, 0);
    EXPECT_TRUE(tabs.groupTab[0]->Pressed() && !tabs.groupTab[2]->Pressed());
}

TEST_F(Widgets, AColourGroupKeepsMultiplyingWithTheColourItFirstSaw) {
    auto& image = canvas.Add<Image>();
    image.color = {1, 0, 0, 1};
    auto& group = canvas.Add<GroupColorUI>();
    group.graphics = {image};
    group.mul = true;
    // Multiplying onto the current colour would stay at 0 after black. From the remembered {1, 0,
    // 0, 1}, half grey gives 0.5 in red and 0 in green and blue.
    group.SetColor(kBlack);
    group.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(image.color, Color(0.5f, 0, 0, 1));
}

TEST_F(Widgets, TimeGroupsMultiplyDownTheirChainAndRefuseACircle) {
    auto &first = NewObject().Add<TimeController>(), &global = NewObject().Add<TimeController>();
    first.TimScale = 0.5f;
    global.nameGroup = "Global";
    global.parent = 1;
    global.TimScale = 4;
    // Parents are numbered from 1 in the order of this list, so global.parent = 1 means first, and
    // the step becomes 4 * 0.5 = 2 times the frame's.
    TimeKeeper::Instance().timerGroup = {first, global};
    RunFrames();

    EXPECT_FLOAT_EQ(NewObject().Add<TimeControlBehavior>().time().getDeltaTime(), 2 * kStep);
    // A name that no group has falls back to the first group.
    EXPECT_EQ(TimeKeeper::Instance().getTimeLineIndex("Unknown"), 1);
    // Now first hangs under global and global under first. A walk up that chain would have no end,
    // so it has to throw.
    first.parent = 2;
    EXPECT_THROW(global.getDeltaTime(), std::logic_error);
}

}  // namespace
}  // namespace mm
