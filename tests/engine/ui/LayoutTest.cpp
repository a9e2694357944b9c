/*
 * Checks where rows, columns and grids put their children, in exact coordinates after one or two
 * frames. A layout does its work when a frame is run, so the tests change the tree, run a frame
 * and only then read the boxes. The first tests cover the arithmetic of sharing space; the later
 * ones change the tree between frames, where a layout that remembered an old list of children
 * would leave something in the wrong place.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Label.h"
#include "support/UiTest.h"

namespace mm {
namespace {

struct Layouts : UiTest {
    RectTransform& AddCell(vec2 size) { return AddBox(group, {{0, 0}, size}).Rect(); }
    // A cell that is a row of its own, which holds its content 5 from its left. Returns the content.
    static RectTransform& AddPaddedCell(SceneObject& parent, float width) {
        SceneObject& cell = AddBox(parent, {{0, 0}, {width, 10}});
        auto& inner = cell.Add<LinearLayout>(kHorizontal);
        inner.alignment = at::TopLeft;
        inner.padding.left = 5;
        // Returns the content rather than the cell, so callers reach the cell through its parent.
        return AddBox(cell, {{0, 0}, {1, 1}}).Rect();
    }
    static float Left(const RectTransform& content) { return content.WorldBox().min.x; }

    SceneObject& group = AddBox(canvas, {{0, 0}, {500, 200}});
};

// The row has 500 units. Padding takes 20, the fixed cell 60 and two gaps 20, which leaves 400.
// The minimum of 100 goes to the first flexible cell and the other 300 are shared 1 to 2, so both
// end up 200 wide. The hidden and the ignored cell take neither width nor a gap, and the ignored
// one stays where it was. The padding of 5 is at the top, so the cells hang from 195.
TEST_F(Layouts, ARowSharesWhatIsLeftAndSkipsWhatIsHiddenOrIgnored) {
    auto& row = group.Add<LinearLayout>(kHorizontal);
    row.spacing = 10;
    row.padding = {20, 5, 0, 0};
    row.alignment = at::Top;
    RectTransform& fixed = AddCell({60, 40});
    AddCell({999, 999}).Node().SetActive(false);
    RectTransform& ignored = AddCell({7, 7});
    ignored.Node().Add<LayoutElement>().ignoreLayout = true;
    RectTransform &one = AddCell({1, 50}), &two = AddCell({1, 50});
    auto& element = one.Node().Add<LayoutElement>();
    element.minWidth = 100;
    element.flexibleWidth = 1;
    two.Node().Add<LayoutElement>().flexibleWidth = 2;
    RunFrames(2);

    EXPECT_EQ(fixed.WorldBox(), (Box{{20, 155}, {80, 195}}));
    EXPECT_EQ(one.WorldBox(), (Box{{90, 145}, {290, 195}}));
    EXPECT_EQ(two.WorldBox(), (Box{{300, 145}, {500, 195}}));
    EXPECT_EQ(ignored.WorldBox(), (Box{{0, 0}, {7, 7}}));
}

TEST_F(Layouts, AColumnFitsWrappedTextInOneFrame) {
    group.Add<LinearLayout>(kVertical).stretchAcross = true;
    group.Add<ContentFitter>().fitHeight = true;
    AddCell({10, 30});
    // Far wider than the column, so the text is first measured on a single line.
    auto& label = AddCell({5000, 10}).Node().Add<Label>();
    label.Node().Add<ContentFitter>().fitHeight = true;
    label.wrap = true;
    label.SetText("This sentence is too long for a single line of the column");
    const float oneLine = label.PreferredHeight();
    // The order matters within this one frame: the column must set the label's width to its own
    // before the text can wrap, and the wrapped height must be known before the column takes its
    // own height.
    RunFrames();

    EXPECT_GT(label.PreferredHeight(), oneLine);
    EXPECT_FLOAT_EQ(group.Rect().Size().y, 30 + label.PreferredHeight());
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFit) {
    auto& grid = group.Add<GridLayout>();
    grid.spacing = {20, 20};
    group.Add<ContentFitter>().fitHeight = true;
    // Held by its lower left corner, the group keeps its bottom at 0 while the fitter changes its
    // height.
    group.Rect().SetPivot(at::BottomLeft).SetAnchoredPosition({0, 0});
    for (int i = 0; i < 5; ++i)
        AddCell({1, 1});
    RunFrames();

    // Four cells of 100 with gaps of 20 take 460 of the 500, and a fifth would need 580. The 40
    // left over are split, so columns start at 20, 140, 260 and 380. Two rows make a height of
    // 220.
    EXPECT_EQ(group.Child(3).Rect().WorldBox(), (Box{{380, 120}, {480, 220}}));
    // The fifth cell starts the second row beneath the first column instead of being centred.
    EXPECT_EQ(group.Child(4).Rect().WorldBox(), (Box{{20, 0}, {120, 100}}));
}

// The layout of each frame keeps the parts that take part while no tree changes; every change is seen. Each
// cell is a row of its own, which holds its content 5 from its left.
TEST_F(Layouts, ARowFollowsEveryChangeToItsTree) {
    auto& row = group.Add<LinearLayout>(kHorizontal);
    row.alignment = at::TopLeft;
    // The return type is spelled out because a lambda would otherwise return a copy and not the
    // reference.
    const auto addCell = [&](float width) -> RectTransform& { return AddPaddedCell(group, width); };
    const auto left = Left;
    RectTransform& first = addCell(50);
    RunFrames();
    ASSERT_EQ(left(first), 5);

    RectTransform& second = addCell(60);
    RunFrames();
    EXPECT_EQ(left(second), 55);

    RectTransform& third = addCell(70);
    SceneObject& hidden = *third.Node().Parent();
    hidden.SetActive(false);
    RunFrames();
    hidden.SetActive(true);
    RunFrames();
    // The cells before it are 50 and 60 wide, and its own padding adds 5: 115.
    EXPECT_EQ(left(third), 115);

    row.SetEnabled(false);
    // A disabled row must leave the cell where it is put by hand; once enabled, it takes the cell
    // back to 55.
    group.Child(1).Rect().SetAnchoredPosition({400, 0});
    const float moved = left(second);
    RunFrames();
    EXPECT_EQ(left(second), moved);
    row.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(left(second), 55);
}

// A cell that comes from a hidden shelf is laid out, and so is a part that is added; a part or a cell that is
// taken away is no longer.
TEST_F(Layouts, ARowFollowsWhatIsMovedIntoItOrTakenAway) {
    auto& row = group.Add<LinearLayout>(kHorizontal);
    row.alignment = at::TopLeft;
    // The shelf is inactive, so the cell on it belongs to no running layout until it is moved.
    SceneObject& shelf = NewObject("Shelf", false);
    RectTransform& first = AddPaddedCell(group, 50);
    RectTransform& moved = AddPaddedCell(shelf, 60);
    RectTransform& last = AddPaddedCell(group, 70);
    RunFrames();
    ASSERT_EQ(Left(last), 55);

    moved.Node().Parent()->SetParent(group);
    RunFrames();
    // A moved cell joins at the end: 50 + 70 + 5 = 125.
    EXPECT_EQ(Left(moved), 125);

    // Removes only the inner row. The cell stays and keeps its width, but nothing places its
    // content any more, so the 20 set by hand must last.
    first.Node().Parent()->Get<LinearLayout>().DestroyComponent();
    RunFrames();
    first.SetAnchoredPosition({20, 0});
    const float placed = Left(first);
    RunFrames();
    EXPECT_EQ(Left(first), placed);
    auto& again = first.Node().Parent()->Add<LinearLayout>(kHorizontal);
    again.alignment = at::TopLeft;
    again.padding.left = 5;
    RunFrames();
    EXPECT_EQ(Left(first), 5);

    last.Node().Parent()->Destroy();
    RunFrames();
    // With the cell of 70 gone, the moved one closes up to 50 + 5.
    EXPECT_EQ(Left(moved), 55);
}

// Shows a hidden cell of its row while the row is laid out.
class Revealer final : public UiComponent {
public:
    // The cell to show at the next layout, or null when there is nothing to do. Not owned.
    SceneObject* hidden = nullptr;

    void Arrange(Axis /*axis*/) override {
        // The pointer is cleared before the cell is activated, so later calls, for another axis or
        // frame, do nothing.
        if (hidden) std::exchange(hidden, nullptr)->SetActive(true);
    }
};

TEST_F(Layouts, WhatALayoutShowsIsLaidOutInTheSameFrame) {
    group.Add<Revealer>();
    SceneObject& shown = AddBox(group, {{100, 0}, {200, 50}});
    auto& inner = shown.Add<LinearLayout>(kHorizontal);
    inner.alignment = at::TopLeft;
    inner.padding.left = 5;
    RectTransform& cell = AddBox(shown, {{0, 0}, {10, 10}}).Rect();
    shown.SetActive(false);
    RunFrames();
    // The inner row was hidden before a frame ran, so its content still lies at the cell's own
    // left edge, 100.
    ASSERT_EQ(cell.WorldBox().min.x, 100);

    group.Get<Revealer>().hidden = &shown;
    RunFrames();
    // The padding of 5 is already applied after a single frame, although the cell was still hidden
    // when that frame began.
    EXPECT_EQ(cell.WorldBox().min.x, 105);
}

}  // namespace
}  // namespace mm
