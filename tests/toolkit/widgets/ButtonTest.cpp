/*
 * Taps a button on a test canvas and steps time between the taps, to check which clicks are
 * accepted, reported and shown by a transition; further checks cover images that choose their look
 * by index or hide their parent. The button fixture counts accepted clicks over the whole test, so
 * the expected numbers are running totals.
 */
#include "support/RecordingAnalytics.h"
#include "support/UiTest.h"
#include "toolkit/tracker/TrackerManager.h"
#include "toolkit/widgets/ExButton.h"
#include "toolkit/widgets/ExImage.h"
#include "toolkit/widgets/Transitions.h"

namespace mm {
namespace {

using testing::ElementsAre;

struct Buttons : UiTest {
    Buttons() {
        button.onClick.Subscribe(button, [this] { ++clicks; });
        button.targetGraphic = image;
    }

    int ClicksAfterTap(double wait) {
        RunSeconds(wait);
        Tap(kOnButton);
        return clicks;
    }
    void Reenable() {
        button.SetEnabled(false);
        button.SetEnabled(true);
    }
    template <class Transition>
    Transition& Use() {
        const auto transition = std::make_shared<Transition>();
        button.currentMode = ExSelectable::Mode::Extension;
        // The button shares ownership, so the returned reference stays valid after this function's
        // own pointer is gone.
        button.customTransition = transition;
        return *transition;
    }

    static constexpr vec2 kOnButton{50, 50};
    ExButton& button = AddBox(canvas, {{0, 0}, {100, 100}}).Add<ExButton>();
    Image& image = button.Node().Add<Image>();
    int clicks = 0;
};

TEST_F(Buttons, KeepTheirIntervalInRealTimeEvenAcrossBeingDisabled) {
    Time::SetScale(0);
    EXPECT_EQ(ClicksAfterTap(0), 1);
    Reenable();
    EXPECT_EQ(ClicksAfterTap(0.3), 1);
    // This tap counts 0.6 s after the accepted click; the refused one at 0.3 s did not start the
    // interval anew.
    EXPECT_EQ(ClicksAfterTap(0.3), 2);
    button.SetInteractable(false);
    EXPECT_EQ(ClicksAfterTap(1), 2);
}

TEST_F(Buttons, ASpentBudgetRefusesTapsWhichStillStartTheInterval) {
    button.maxClickCount = 1;
    Reenable();
    EXPECT_EQ(ClicksAfterTap(0), 1);
    EXPECT_EQ(ClicksAfterTap(1), 1);
    button.ResetClickCount();
    // The refused tap one second after the click started the interval, so 0.2 s later is too soon,
    // though the budget has been reset.
    EXPECT_EQ(ClicksAfterTap(0.2), 1);
    EXPECT_EQ(ClicksAfterTap(0.4), 2);
}

TEST_F(Buttons, ReportOnlyAcceptedClicks) {
    RecordingAnalytics& sdk = RecordingAnalytics::Install();
    TrackerManager::NotifyAnalyticsReadyEvent();
    sdk.Take();
    button.isTracking = true;
    button.buttonName = "play";
    button.OnSubmit();
    // This tap falls into the interval that OnSubmit has just started, so only one line is sent.
    Tap(kOnButton);
    EXPECT_THAT(sdk.Take(), ElementsAre("ui_track button_name=play action_name=_click action_type=_action"));
}

TEST_F(Buttons, ChangeTheirSpriteWhileDisabledUnlessSilenced) {
    auto& transition = Use<ChangeSpriteTransitions>();
    transition.normalSprite = "ui/button_go";
    transition.disableSprite = "ui/button_disabled";
    button.SetInteractable(false);
    EXPECT_EQ(image.sprite, transition.disableSprite);
    button.SetInteractable(true);
    EXPECT_EQ(image.sprite, transition.normalSprite);
    button.isActiveTransition = false;
    button.SetInteractable(false);
    EXPECT_EQ(image.sprite, transition.normalSprite);
}

TEST_F(Buttons, AnIdleLoopPulsesUntilItIsTouchedOrDisabled) {
    const SceneObject& child = button.Node().AddChild("Child");
    Use<IdleLoopTransitions>();
    Send(input::Press{kOnButton});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(child.LocalScale().x, 0.9f);
    Send(input::Lift{kOnButton});
    // The two terms are the way back from the pressed scale and then the swing up to 1.05.
    RunSeconds(0.05 + 0.7);
    EXPECT_NEAR(child.LocalScale().x, 1.05f, 0.002f);
    RunSeconds(0.5);
    button.SetEnabled(false);
    const float frozen = child.LocalScale().x;
    RunSeconds(0.3);
    // Below 1.04 the pulse had already left its peak, so it was in motion when the button stopped
    // it.
    EXPECT_LT(frozen, 1.04f);
    EXPECT_EQ(child.LocalScale().x, frozen);
}

using Images = UiTest;

TEST_F(Images, APickerAsksTheSourcesOfItsIndexAndIgnoresOthers) {
    const SharedPickerSource colors = std::make_shared<PickerColorSource>(std::vector{kBlack, kClear});
    const SharedPickerSource sprites =
        std::make_shared<PickerSpriteSource>(std::vector<Sprite>{"", "icons/gem"});
    auto& picker = canvas.AddChild("Picker").Add<ExPickerImage>();
    picker.source = std::make_shared<PickerMultiSource>(
        std::vector<PickerMultiSource::MultiSource>{{{colors}}, {{colors, sprites}}, {{colors}}});

    // Index 1 reaches both lists and sets both values. -1 and 3 lie outside the three sources, and
    // 2 has a source whose colour list holds only two entries, so these leave the picture as it
    // was.
    for (const int index : {1, -1, 2, 3}) {
        picker.SetFrame(index);
        EXPECT_EQ(std::pair(picker.color, picker.sprite), std::pair(kClear, Sprite("icons/gem")));
    }
    picker.SetFrame(0);
    // Index 0 has only a colour source, so the sprite stays from before.
    EXPECT_EQ(std::pair(picker.color, picker.sprite), std::pair(kBlack, Sprite("icons/gem")));
}

TEST_F(Images, AnActivableOneHidesItsParentWithoutASprite) {
    SceneObject& parent = canvas.AddChild("Parent");
    auto& image = parent.AddChild("Image").Add<ExActivableImage>();
    image.activeParent = image.revertEvent = true;
    std::vector<bool> raised;
    Object listener;
    image.activeEvent.Subscribe(listener, [&](bool value) { raised.push_back(value); });

    image.SetSprite({});
    EXPECT_FALSE(parent.IsActive());
    image.SetSprite("icons/gem");
    // revertEvent turns the values round: true when the sprite is missing, false when it is there.
    EXPECT_THAT(raised, ElementsAre(true, false));
}

}  // namespace
}  // namespace mm
