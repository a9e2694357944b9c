#include "engine/ui/Layout.h"

#include "engine/ui/Label.h"
#include "support/UiTest.h"

namespace mm {
namespace {

struct Layouts : UiTest {
    RectTransform& AddCell(vec2 size) { return AddBox(group, {{0, 0}, size}).Rect(); }

    SceneObject& group = AddBox(canvas, {{0, 0}, {500, 200}});
};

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
    auto& label = AddCell({5000, 10}).Node().Add<Label>();
    label.Node().Add<ContentFitter>().fitHeight = true;
    label.wrap = true;
    label.SetText("This sentence is too long for a single line of the column");
    const float oneLine = label.PreferredHeight();
    RunFrames();

    EXPECT_GT(label.PreferredHeight(), oneLine);
    EXPECT_FLOAT_EQ(group.Rect().Size().y, 30 + label.PreferredHeight());
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFit) {
    auto& grid = group.Add<GridLayout>();
    grid.spacing = {20, 20};
    group.Add<ContentFitter>().fitHeight = true;
    group.Rect().SetPivot(at::BottomLeft).SetAnchoredPosition({0, 0});
    for (int i = 0; i < 5; ++i)
        AddCell({1, 1});
    RunFrames();

    EXPECT_EQ(group.Child(3).Rect().WorldBox(), (Box{{380, 120}, {480, 220}}));
    EXPECT_EQ(group.Child(4).Rect().WorldBox(), (Box{{20, 0}, {120, 100}}));
}

}  // namespace
}  // namespace mm
