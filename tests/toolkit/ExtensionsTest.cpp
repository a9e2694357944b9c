/*
 * Pins down the toolkit's helpers for lists, ranges, texts, meshes, field copying and the scene
 * tree, with emphasis on what they return at their edges: nothing found, a tie, bounds in reverse
 * or an object already destroyed. The list, maths and text helpers are tested on plain values. The
 * scene helpers need a running engine and share a parent with one inactive child.
 */
#include <boost/describe/class.hpp>

#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "toolkit/extensions/ArrayExtension.h"
#include "toolkit/extensions/ArtExtensions.h"
#include "toolkit/extensions/CopyAllTo.h"
#include "toolkit/extensions/MathExtends.h"
#include "toolkit/extensions/SceneObjectExtensions.h"
#include "toolkit/extensions/StringExtension.h"
#include "toolkit/extensions/TransformExtension.h"

namespace mm {
namespace {

using namespace ArrayExtension;
using namespace MathExtends;
using namespace SceneObjectExtensions;
using namespace StringExtension;
using namespace TransformExtension;
using testing::ElementsAre;
using Texts = std::vector<std::pair<std::string, std::string>>;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

bool IsOdd(int number) {
    return number % 2 != 0;
}

TEST(ArrayExtension, Searches) {
    const std::vector numbers{1, 2, 3, 5, 8, 9};
    EXPECT_THAT(FindQuantity(numbers, 2, IsOdd), ElementsAre(1, 3));
    // A quantity of 0 means no limit.
    EXPECT_THAT(FindQuantity(numbers, 0, IsOdd), ElementsAre(1, 3, 5, 9));
    // The search starts at index 1, which skips the odd 1, and ends at 5 without taking it.
    EXPECT_THAT(FindAllUntil(numbers, 1, IsOdd, [](int n) { return n == 5; }), ElementsAre(3));
    // 5 and 9 are both 2 away from 7, and the earlier one wins.
    EXPECT_EQ(ClosestTo(std::vector{1, 5, 9}, 7), 5);
    // The distance between these two does not fit an int, so it has to be measured in something
    // wider. An empty list gives INT_MAX.
    EXPECT_EQ(ClosestTo(std::vector{INT_MIN, 0}, INT_MAX), 0);
    EXPECT_EQ(ClosestTo({}, 7), INT_MAX);
    for (auto [index, found] : {std::pair{-1, 0}, {5, 9}, {6, 0}})
        EXPECT_EQ(GetIndexOfDefault(numbers, index, 0), found);

    // Equal values at different addresses: a list of pointers is searched by address, so the twin
    // is not found.
    const int one = 1, twin = 1;
    const std::vector<const int*> pointers{nullptr, &one};
    // Dereferences without a check, so the searches themselves have to pass over the null entry.
    const auto pointsAtOdd = [](const int* number) { return IsOdd(*number); };
    EXPECT_EQ(Find(pointers, pointsAtOdd), &pointers[1]);
    EXPECT_THAT(FindAll(pointers, pointsAtOdd), ElementsAre(&one));
    EXPECT_EQ(findIndex(pointers, &twin), -1);
    const std::vector<std::string> texts{"a", "b"};
    EXPECT_EQ(findIndex(texts, "b"), 1);
    // A text that is not found gives 0, just like the first element, so checkExist has to tell the
    // two apart.
    EXPECT_EQ(findIndex(texts, "c"), 0);
    EXPECT_FALSE(checkExist(texts, "c"));
}

TEST(ArrayExtension, Edits) {
    std::vector numbers{1, 2, 1};
    // Returns an edited copy with only the first match gone. The original still begins 1, 2, 1
    // further down.
    EXPECT_THAT(Remove(numbers, 1), ElementsAre(2, 1));
    EXPECT_EQ(Remove(numbers, 7), numbers);
    EXPECT_THROW(numbers = RemoveAt(numbers, 3), std::out_of_range);

    std::vector<int> added;
    // With true, values already present are skipped, including one added a moment ago: 2 is
    // refused and 3 goes in once. The callback hears only of what was added.
    addFromList(numbers, {2, 3, 3}, [&](int number) { AddTo(number, added); }, true);
    addFromList(numbers, {2}, nullptr, false);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 1, 3, 2));
    EXPECT_THAT(added, ElementsAre(3));

    // Works from the back: the final 2 is removed, then 3 matches and ends the search, so the
    // earlier 2 survives.
    EXPECT_EQ(FindAndClean(numbers, IsOdd, [](int number) { return number == 2; }), 3);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 1, 3));
}

TEST(ArrayExtension, ShuffleReachesEveryOrder) {
    Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector numbers{1, 2, 3};
        Shuffle(numbers);
        orders.insert(numbers);
    }
    // Three elements have 3! = 6 orders. With even odds, the chance that 100 shuffles miss one is
    // below one in ten million.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(MathExtends, RangesAndArcs) {
    EXPECT_EQ(InverseLerpWithOutClamp(5, 5, -3), 1);
    EXPECT_EQ(InverseLerpWithOutClamp(4, 2, 0), -2);
    // The bounds may come in either order.
    EXPECT_EQ(Clamp(9, 5, 1), 5);
    EXPECT_EQ(Clamp(0, 5, 1), 1);
    EXPECT_EQ(Clamp(9, 1, 5), 5);
    // Yields those ends of the second range that lie within the first, limits included, in the
    // order given. 12 lies outside 0 to 10, so only 3 remains.
    EXPECT_THAT(intersectLine(0, 10, 3, 12), ElementsAre(3));
    EXPECT_THAT(intersectLine(0, 10, 10, 0), ElementsAre(10, 0));

    // Between nearly level ends the arc rises straight up: at a quarter of the way it has 2 * 4 *
    // 0.25 * 0.75 = 1.5, plus 0.02 from the line itself.
    EXPECT_THAT(SampleParabola({0, 0, 0}, {4, 0.08f, 0}, 2, 0.25f), IsAt(vec3(1, 1.52f, 0)));
    // On a slope the arc bulges at right angles to the line. The midpoint (0, -3, 4) moves by (0,
    // 4, 3), which is 5 long.
    EXPECT_THAT(SampleParabola({0, 0, 0}, {0, -6, 8}, 5, 0.5f), IsAt(vec3(0, 1, 7)));
    EXPECT_NEAR(ParabolLength({0, 0, 0}, {10, 0, 50}, 0), 9.9f, 1e-3f);
}

TEST(StringExtension, ShortensNumbersAndExpandsThemAgain) {
    // The two-letter units start with aa at 15 zeros and gain three per letter, so at stands for
    // 15 + 19 * 3 = 72. Three zeros more have no unit, and the number stays as it is.
    const std::string at = "7" + std::string(72, '0');
    for (const auto& [number, shortened] : Texts{{"999", "999"},
                                                 {"1000", "1K"},
                                                 {"-1500", "-1.5K"},
                                                 {"12340000", "12.34M"},
                                                 {"5010000000", "5.01B"},
                                                 {"1234000000000", "1.234T"},
                                                 {"25500000000000000", "25.5aa"},
                                                 {at, "7at"},
                                                 {at + "000", at + "000"},
                                                 {"many", "many"},
                                                 {"", ""}}) {
        EXPECT_EQ(ToKMBTA(number), shortened);
        EXPECT_EQ(clearDot(shortened), number);
    }
    // These lose digits, so they cannot make the round trip above. The unit is chosen before
    // rounding, which is why 999999 becomes 1000K and not 1M.
    for (const auto& [text, expected] : Texts{{ToKMBTA("1250"), "1.3K"},
                                              {ToKMBTA("1249"), "1.2K"},
                                              {ToKMBTA("999999"), "1000K"},
                                              {clearDot("1.5 K"), "1500"}})
        EXPECT_EQ(text, expected);
}

TEST(StringExtension, EditsTexts) {
    // The flag decides whether the opening tag goes along with the closing one. The dynamic form
    // removes tags that carry a value and leaves a bare or unfinished one. Replacing between two
    // marks also changes the same text outside them. Hours drop whole days and a leading zero, so
    // 26 hours read 2.0H.
    for (const auto& [text, expected] :
         Texts{{RemoveRichTextTag("<b>x</b><i>", "b", false), "<b>x<i>"},
               {RemoveRichTextTag("<b>x</b><i>", "b", true), "x<i>"},
               {RemoveRichTextDynamicTag("<size=9>a</size><size=1><size>", "size"), "a<size>"},
               {RemoveRichTextDynamicTag("a<size=9", "size"), "a<size=9"},
               {ReplaceStringBetween("[x] x", "[", "]", "xx"), "[xx] xx"},
               {ReplaceStringBetween("]x[", "[", "]", "y"), "]x["},
               {ReplaceStringBetween("[]", "[", "]", "y"), "[]"},
               {toTimeHour(4500), "1.25H"},
               {toTimeHour(1859), ".5H"},
               {toTimeHour(26 * 3600), "2.0H"}})
        EXPECT_EQ(text, expected);
}

TEST(ArtExtensions, LoadASpriteAndMakeAnArch) {
    EXPECT_EQ(ArtExtensions::LoadAtlas("icons", "coin").Key(), "icons/coin");
    EXPECT_THROW(ArtExtensions::LoadAtlas("ui", "coin"), std::invalid_argument);

    const Geometry arch = ArtExtensions::GenerateArchMesh(2, 180);
    // Indices come in threes, one triangle each, and the point halfway along the half circle is
    // its top, one radius up.
    ASSERT_EQ(arch.points.size(), 101u);
    EXPECT_THAT(arch.points[50].position, IsAt(vec3(0, 2, 0)));
    EXPECT_EQ(arch.indices.size(), 99u * 3);
}

struct Draft {
    // The other struct has no field called secret, so the copy must pass over it, just as it
    // leaves name untouched.
    int hp = 3, secret = 4;
};
BOOST_DESCRIBE_STRUCT(Draft, (), (hp, secret))
struct Final {
    std::string name = "kept";
    int hp = 0;
};
BOOST_DESCRIBE_STRUCT(Final, (), (name, hp))

TEST(CopyAllTo, CopiesTheFieldsThatShareAName) {
    Final target;
    CopyAllTo(Draft{}, target);
    EXPECT_THAT(target, testing::FieldsAre("kept", 3));
}

struct INamed {
    virtual ~INamed() = default;
    virtual char Name() const = 0;
};
// The interface is no Component, so a lookup by interface has to test each component's actual
// type.
struct Tag : Component, INamed {
    char Name() const override { return 't'; }
};

class SceneExtensions : public EngineTest {
protected:
    SceneObject& parent = NewObject();
    SceneObject& child = parent.AddChild("Child", false);
};

TEST_F(SceneExtensions, FindComponentsUpAndDownTheTree) {
    Tag& below = GetOrAddComponent<Tag>(child);
    EXPECT_EQ(&GetOrAddComponent<Tag>(child), &below);
    EXPECT_EQ(GetInterface<INamed>(parent), nullptr);
    EXPECT_EQ(GetInterfaceInChildren<INamed>(parent), &below);

    // The list is remembered: a component added afterwards does not show up until changeScene
    // refreshes it.
    const size_t known = Monos().size();
    Tag& above = parent.Add<Tag>();
    EXPECT_THAT(GetInterfaces<INamed>(parent), ElementsAre(&above));
    EXPECT_EQ(GetComponentInParents<Tag>(child, true), &below);
    EXPECT_EQ(GetComponentInParents<Tag>(child, false), &above);
    EXPECT_THAT(convertStrings(*getAllComponentStringType(parent)), ElementsAre(testing::EndsWith("Tag")));
    EXPECT_EQ(Monos().size(), known);
    changeScene();
    EXPECT_EQ(Monos().size(), known + 1);
}

TEST_F(SceneExtensions, FindOnlyALiveCameraByName) {
    parent.Add<Camera>();
    Camera& camera = child.Add<Camera>();
    // The child is still inactive, so its camera does not count, and the parent's live camera has
    // another name.
    EXPECT_EQ(getCameraByName("Child"), nullptr);
    child.SetActive(true);
    EXPECT_EQ(getCameraByName("Child"), &camera);
}

TEST_F(SceneExtensions, ReachAllBelowAnObject) {
    const Ref<SceneObject> grandchild = child.AddChild("Grandchild");
    SetLayerRecursively(parent, 7);
    EXPECT_EQ(grandchild->Layer(), 7);
    // The grandchild comes first and is hidden through its parent, but its own flag is still on,
    // so the child is the one returned.
    EXPECT_EQ(findInActiveObject(std::vector<Ref<SceneObject>>{nullptr, grandchild, child}), &child);

    DestroyAllChildren(parent);
    // Destruction waits for the frame, and the Ref lets the test ask about the object afterwards.
    EXPECT_FALSE(IsDestroyed(grandchild));
    RunFrames();
    EXPECT_TRUE(IsDestroyed(grandchild));
    EXPECT_FALSE(getAllComponentStringType(grandchild));
}

TEST_F(SceneExtensions, TurnAndPlaceInThePlane) {
    // The turned parent separates world from local: the same direction points right in world space
    // but up when taken in the parent's space.
    parent.SetRotation(Euler(0, 0, 90));
    RotationDirect(child, {2, 0});
    EXPECT_THAT(child.Forward(), IsAt(kRight));
    RotationLocalDirect(child, {2, 0});
    EXPECT_THAT(child.Forward(), IsAt(kUp));
    RotationDirect2D(child, {-1, 0});
    EXPECT_THAT(child.Up(), IsAt(-kRight));

    setLocalPosition2D(child, {1, 4});
    setLocaPosZ(child, 5);
    // A positive angle turns clockwise here: (1, 4) lies 3 above the pivot (1, 1) and ends 3 to
    // its right. The depth of 5 is kept.
    TranposeAroundLocal2D(child, {1, 1}, 90);
    EXPECT_THAT(child.LocalPosition(), IsAt(vec3(4, 1, 5)));
}

}  // namespace
}  // namespace mm
