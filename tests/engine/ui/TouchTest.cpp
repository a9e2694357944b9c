/*
 * Sends raw touch reports through the engine and checks which control reacts. The first fixture
 * places one click-counting button on a canvas and tests its states, what may cover it and what
 * happens if it is destroyed under a finger. The second moves that button into a scroll view with
 * 2000 units of travel, where a press can turn into a drag.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "support/UiTest.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Control final : Selectable {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

struct Touches : UiTest {
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& control : Shared<Ui>().ReachableControls())
            names.push_back(control.name);
        return names;
    }

    Control& button = AddBox(canvas, {{100, 100}, {300, 200}}, "Button").Add<Control>();
};

TEST_F(Touches, AControlIsHoveredOnlyUnderAFingerAndClicksOnlyWhenItLiftsThere) {
    using enum Selectable::State;
    const vec2 on{150, 150}, off{400, 400};
    // Each step holds a report, the state after it and the clicks so far. A click needs both the
    // press and the lift on the button: pressing outside and lifting on it gives none. Leaving and
    // coming back while held still counts, though the button is then Highlighted rather than
    // Pressed.
    const std::tuple<input::Report, Selectable::State, int> steps[]{
        {input::Move{on}, Normal, 0},   {input::Press{on}, Pressed, 0}, {input::Move{off}, Normal, 0},
        {input::Lift{off}, Normal, 0},  {input::Press{off}, Normal, 0}, {input::Lift{on}, Normal, 0},
        {input::Press{on}, Pressed, 0}, {input::Move{off}, Normal, 0},  {input::Move{on}, Highlighted, 0},
        {input::Lift{on}, Normal, 1}};
    for (const auto& [report, state, clicks] : steps) {
        Send(report);
        EXPECT_EQ(button.CurrentState(), state);
        EXPECT_EQ(button.clicks, clicks);
    }
}

TEST_F(Touches, TheTopmostBlockerByOrderThenByTreeTakesTheTap) {
    // The cover comes after the button in the tree and so lies above it, but it takes no touches
    // until its image is a raycast target.
    SceneObject& cover = AddBox(canvas, {{0, 0}, {500, 500}});
    auto& image = cover.Add<Image>();
    EXPECT_THAT(Reachable(), ElementsAre("Button"));

    image.raycastTarget = true;
    // Even a fully transparent image blocks touches.
    image.color = kClear;
    Tap({150, 150});
    EXPECT_EQ(button.clicks, 0);
    EXPECT_THAT(Reachable(), IsEmpty());

    auto& group = cover.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_THAT(Reachable(), ElementsAre("Button"));
    group.blocksRaycasts = true;

    // With a canvas of its own and a higher sorting order, the button beats the cover in spite of
    // its earlier place in the tree.
    auto& lifted = button.Node().Add<Canvas>();
    lifted.overrideSorting = true;
    lifted.sortingOrder = 1;
    Tap({150, 150});
    EXPECT_EQ(button.clicks, 1);

    canvas.Add<CanvasGroup>().SetInteractable(false);
    EXPECT_THAT(Reachable(), IsEmpty());
}

TEST_F(Touches, AHalfCoveredControlIsListedWhereItCanBeTapped) {
    // The cover hides the button from x 100 to 220, including its centre at 200, so the reported
    // position has to lie in the part that is still free.
    AddBox(canvas, {{0, 0}, {220, 500}}).Add<Image>().raycastTarget = true;
    Tap(Shared<Ui>().ReachableControls().at(0).position);
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(Touches, AControlMayGoWhileItIsHeld) {
    Send(input::Press{{150, 150}});
    button.Node().Destroy();
    Send(input::Move{{160, 150}});
    // The successor takes the same place, but the press belonged to the destroyed button, so the
    // lift must not click the new one.
    Control& successor = AddBox(canvas, {{100, 100}, {300, 200}}).Add<Control>();
    Send(input::Lift{{160, 150}});
    EXPECT_EQ(successor.clicks, 0);
}

struct Scrolling : Touches {
    Scrolling() {
        // The content is 2400 high in a view of 400, which leaves 2000 to scroll. Its top edge
        // meets that of the view, which is position 1.
        view.content = AddBox(view.Node(), {{0, -2000}, {400, 400}}).Rect();
        button.Node().SetParent(view.content->Node(), true);
    }

    void DragUp(float step, int steps) {
        Send(input::Press{{150, 150}});
        for (int i = 1; i <= steps; ++i)
            Send(input::Move{{150, 150 + step * static_cast<float>(i)}});
    }
    // Lifts where the pointer already is, so that the lift adds no movement to the drag.
    void Lift() { Send(input::Lift{Shared<Input>().Pointer()}); }

    ScrollView& view = AddBox(canvas, {{0, 0}, {400, 400}}).Add<ScrollView>();
};

TEST_F(Scrolling, ADragTakesThePressFromAButtonAndGlidesOn) {
    // Three units are too few for a drag: the button gets its click and the view stays put.
    DragUp(1, 3);
    Lift();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    DragUp(20, 6);
    // Of the 120 units dragged, the first step of 20 only starts the drag. The other 100 scroll,
    // giving 0.95.
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1 - 100.0f / 2000);
    Lift();
    RunSeconds(4);
    const float rest = view.NormalizedPosition();
    EXPECT_TRUE(rest > 0.5f && rest < 0.85f) << rest;
    RunSeconds(1);
    EXPECT_EQ(view.NormalizedPosition(), rest);
    EXPECT_EQ(button.clicks, 1);
    // Below 0.85 the content has moved up by more than 300, which puts the button, once at 100 to
    // 200, above the view's top edge at 400.
    EXPECT_THAT(Reachable(), IsEmpty());
}

TEST_F(Scrolling, SpringsBackFromBeyondAnEndWhichTheWheelNeverPasses) {
    DragUp(-20, 6);
    EXPECT_GT(view.NormalizedPosition(), 1.01f);
    Lift();
    RunSeconds(1.5);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4);

    // Starts outside the valid range, so that the check below fails if the event is never raised.
    vec2 reported{-1};
    view.onValueChanged.Subscribe(view, [&](vec2 position) { reported = position; });
    Send(input::Wheel{{50, 50}, -100});
    EXPECT_NEAR(reported.y, 0, 1e-4);
    view.SetNormalizedPosition(0.5f);
    // Half of the 2000 units lifts the lower edge from -2000 to -1000.
    EXPECT_NEAR(view.content->WorldBox().min.y, -1000, 0.01);
}

}  // namespace
}  // namespace mm
