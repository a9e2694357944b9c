/*
 * Places cells through the two animated layouts and checks positions halfway through and after a
 * transition of 0.5 seconds. The fixture fills a box 500 wide, and the cells' values give the
 * order for sorting.
 */
#include "support/UiTest.h"
#include "toolkit/layout/ExAnimatedCurveLayout.h"
#include "toolkit/layout/ExAnimatedGridLayout.h"

namespace mm {
namespace {

struct Cell final : ExAnimatedLayoutChild {
    int SortValue() const override { return value; }
    int value = 0;
};

struct AnimatedLayouts : UiTest {
    template <class Layout>
    Layout& Make(int cells) {
        root.Rect().SetPivot(at::TopLeft);
        auto& layout = root.Add<Layout>();
        layout.transitionDelay = 0.5f;
        for (int i = 0; i < cells; ++i) {
            auto& cell = root.AddChild("Cell").Add<Cell>();
            cell.value = i;
            layout.Children.emplace_back(cell);
        }
        return layout;
    }
    vec3 Place(int cell) const { return root.Child(cell).LocalPosition(); }

    SceneObject& root = AddBox(canvas, {{0, 0}, {500, 900}});
};

TEST_F(AnimatedLayouts, AGridCentresItsColumnsAndGlidesAtAnEvenPace) {
    auto& grid = Make<ExAnimatedGridLayout>(5);
    grid.spacing = {20, 20};
    grid.ForceUpdate();
    // Four cells of 100 with gaps of 20 take 460 of the 500, leaving 20 at either side. The fourth
    // centre is 20 + 50 + 3 * 120 = 430, and the fifth cell opens a second row.
    EXPECT_THAT(Place(3), IsAt(430, -50));
    EXPECT_THAT(Place(4), IsAt(70, -170));
    EXPECT_EQ(root.Rect().Size().y, 220);

    // Descending order moves cell 3 from the fourth place to the second, from 430 to 190, so half
    // the time brings it to 310.
    grid.Sort(true);
    grid.SetDirty();
    RunSeconds(0.25);
    EXPECT_THAT(Place(3), IsAt(310, -50, 0.1f));
    RunSeconds(0.27);
    EXPECT_THAT(Place(3), IsAt(190, -50));
}

TEST_F(AnimatedLayouts, AHiddenCellLeavesNoGapAndGrowsBackFromTheFirst) {
    auto& grid = Make<ExAnimatedGridLayout>(3);
    grid.ForceUpdate();
    root.Child(1).SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(Place(2), IsAt(150, -50));

    // The returning cell starts at the first place, small, and not where it was hidden.
    root.Child(1).SetActive(true);
    EXPECT_THAT(Place(1), IsAt(50, -50));
    EXPECT_FLOAT_EQ(root.Child(1).LocalScale().x, 0.45f);
    root.Child(2).Destroy();
    RunSeconds(0.52);
    EXPECT_THAT(Place(1), IsAt(150, -50));
    EXPECT_FLOAT_EQ(root.Child(1).LocalScale().x, 1);
}

TEST_F(AnimatedLayouts, ACurveFansOutAroundItsMiddle) {
    auto& curve = Make<ExAnimatedCurveLayout>(3);
    curve.spacing = 100;
    curve.angleTilted = {0, 0, 10};
    curve.animateRotation = true;
    RunSeconds(0.52);
    EXPECT_THAT(Place(0), IsAt(-100, 0));
    EXPECT_NEAR(EulerAngles(root.Child(0).LocalRotation()).z, 10, 0.01);

    // With this radius a quarter circle is 100 long, exactly the spacing, so the last cell sits a
    // quarter turn from the middle one.
    curve.curveRadius = 200 / kPi;
    curve.ForceUpdate();
    EXPECT_THAT(Place(2), IsAt(200 / kPi, -200 / kPi));
}

}  // namespace
}  // namespace mm
