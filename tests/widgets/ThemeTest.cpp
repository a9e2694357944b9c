/*
 * Checks the themed controls from the outside: what a finger does to a button, which controls a
 * popup leaves reachable, and what a still screen costs to draw. The button test runs on a fixture
 * that can hear the sound output, the others on a plain engine with one screen canvas. Input is
 * posted as raw presses and lifts where the time between them matters.
 */
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/Allocations.h"
#include "support/SoundTest.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

struct Theme : EngineTest {
    SceneObject& page = theme::ScreenCanvas(NewObject());
};

using ThemeAloud = SoundTest;

TEST_F(ThemeAloud, AButtonSquashesClicksAndGreysOut) {
    SceneObject& page = theme::ScreenCanvas(NewObject());
    NewObject().Add<AudioManager>();
    int clicks = 0;
    auto button = theme::Button(page, "Play", "PLAY").OnClick(page, [&] { ++clicks; });
    const SceneObject& face = button.Face().Node();
    // So near the edge that the squashed face is no longer under the finger.
    const vec2 edge = button->Rect().WorldBox().min + 1.0f;

    Shared<Input>().Post(input::Press{edge});
    EXPECT_GT(Hear(0.2).peak, 0.01f);
    EXPECT_FLOAT_EQ(face.LocalScale().x, 0.9f);
    // The lift here and the tap that soon follows count as one click between them.
    Shared<Input>().Post(input::Lift{edge});
    RunFrames();
    Tap(edge);
    EXPECT_EQ(clicks, 1);

    Shared<Input>().Post(input::Press{edge});
    RunSeconds(1);
    // No lift has been posted since the last press. Disabling must itself release the squash, or
    // the face would stay at 0.9.
    button->SetInteractable(false);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(face.LocalScale().x, 1);
    EXPECT_EQ(button.Face()->ShownSprite(), Sprite("ui/button_disabled"));
    button->SetInteractable(true);
    EXPECT_EQ(button.Face()->ShownSprite(), theme::FaceOf(theme::Go));
}

TEST_F(Theme, APopupHoldsItsContentAndCoversAllBelowEvenOutsideTheSafeView) {
    // This button hangs on the page's parent, first among its siblings, and so lies below the page
    // and outside its bounds.
    theme::IconButton(*page.Parent(), "Settings", "icons/settings").At(at::TopLeft).Node().SetSiblingIndex(0);
    // Takes 300 off the top of the page, as a safe view would. The popup's cover has to reach
    // beyond the page to block Settings in that strip.
    page.Rect().SetOffsetMax({0, -300});
    auto popup = theme::Popup(page, "Paused").OnClose(page, [] {});
    theme::Button(popup, "Resume", "Resume");
    auto leave = theme::Button(popup, "Leave", "<sprite=1> Leave");
    RunFrames();

    std::vector<std::string> controls;
    for (const auto& [name, text, position] : Shared<Ui>().ReachableControls())
        controls.push_back(name + ":" + text);
    // Settings is missing because the popup covers it. The sprite tag is left out of the text
    // reported for Leave.
    EXPECT_THAT(controls, testing::ElementsAre("Close:", "Resume:Resume", "Leave:Leave"));
    // Leave was added last, so its lower corner being inside shows that the popup has grown to fit
    // its content.
    EXPECT_TRUE(popup->Rect().WorldBox().Contains(leave->Rect().WorldBox().min));
}

TEST_F(Theme, AStillScreenIsTwoDrawCallsAndAllocatesNothing) {
    theme::Background(page, theme::kPanelLight, theme::kPanel, "ui/pattern_dots");
    auto list = theme::ScrollList(page).StretchChildren();
    for (int i = 0; i < 30; ++i) {
        auto row = theme::Row(list);
        theme::Pill(row, "icons/coin", "1250");
        theme::Text(row, "Words that are long enough to need a second line in the row").Wrap().Flex();
        theme::Button(row, "Buy", "<sprite=5>120").Pulsing();
    }
    // Lets the new screen settle first, so that one-off work is not counted below.
    RunSeconds(0.2);
    // The plain background, and all the rest.
    EXPECT_EQ(engine->Draw().commands.size(), 2);
    // The thirty buttons go on pulsing during these frames, so animation and drawing are held to
    // zero allocations as well as layout at rest.
    EXPECT_EQ(AllocationsOf([&] {
                  RunFrames(5);
                  engine->Draw();
              }),
              0);
}

}  // namespace
}  // namespace mm
