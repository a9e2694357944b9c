/*
 * Plays timed motions and samples them partway and at their end. A container starts its entries
 * together, each with its own start time and duration, while the attach motions carry members to a
 * target 100 units up. Distances along and beside the path scale with those 100 units, which gives
 * the expected coordinates.
 */
#include "support/UiTest.h"
#include "toolkit/motion/AttachMotion.h"
#include "toolkit/motion/Motions.h"

namespace mm {
namespace {

struct Containers : UiTest {
    SceneObject& box = AddBox(canvas, {{0, 0}, {100, 100}});
    MotionContainer& container = box.Add<MotionContainer>();
};

TEST_F(Containers, StretchTheirEntriesAndStartAfreshWhenExecutedAgain) {
    auto& fade = container.Add<CanvasFadeMotion>(0, 0.5f);
    fade.target = box.Add<CanvasGroup>();
    fade.ease = Ease::Linear;
    int calls = 0;
    container.Add<VoidEventMotion>(0.3f).callback.Subscribe(box, [&] { ++calls; });
    // Doubles all times: the fade lasts 1 second and the callback comes at 0.6.
    container.TimeScale = 2;

    container.Execute();
    RunSeconds(0.4);
    container.Execute();
    EXPECT_EQ(fade.target->alpha, 0);
    RunSeconds(0.5);
    EXPECT_NEAR(fade.target->alpha, 0.5f, 0.01f);
    // By now 0.9 seconds have passed since the first start, so a call left over from that run
    // would already have shown up.
    EXPECT_EQ(calls, 0);
    RunSeconds(0.15);
    EXPECT_EQ(calls, 1);

    // Disabling freezes the fade at about 0.65, well short of 1.
    container.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(fade.target->alpha, 0.7f);
}

TEST_F(Containers, AnchorsJumpAtOnceAndAScaleOnlyWhenItsTimeComes) {
    auto& anchors = container.Add<AnchorEaseMotion>(0.5f, 0.5f);
    anchors.target = box.Rect().SetAnchor({0.3f, 0.3f});
    anchors.endMin = anchors.endMax = {1, 1};
    anchors.ignore = IgnoreAnchor::IGNORE_HORIZONTAL;
    container.Add<LocalScaleCurveMotion>(0.5f, 1).target = box;

    container.Execute();
    RunSeconds(0.4);
    // The anchors take their starting height although their time is still 0.1 seconds away, while
    // the ignored horizontal part stays at 0.3.
    EXPECT_THAT(box.Rect().AnchorMin(), IsAt(0.3f, 0));
    EXPECT_EQ(box.LocalScale().x, 1);
    RunSeconds(0.6);
    EXPECT_THAT(box.Rect().AnchorMax(), IsAt(0.3f, 1));
    EXPECT_NEAR(box.LocalScale().x, 0.5f, 0.02f);
}

struct Flights : UiTest {
    template <class Motion>
    Motion& Make() {
        auto& motion = NewObject().Add<Motion>();
        motion.target = NewObject().SetPosition({0, 100, 0});
        return motion;
    }
};

TEST_F(Flights, ARoadBendsToTheLeftAndLandsExactlyBeforeItReports) {
    auto& motion = Make<SingleAttachMotion>();
    motion.member = NewObject();
    // These are the control points of a cubic curve, with x to the side and y along the way.
    // Halfway x is 3/8 of 1 and y is 1/2, so over 100 units the member stands at (-37.5, 50).
    motion.road = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    motion.m_DisableOnCompleted = true;
    vec3 landing{0};
    motion.OnCompleted.Subscribe(motion, [&] { landing = motion.member->Position(); });

    motion.Play();
    RunSeconds(0.5);
    EXPECT_THAT(motion.member->Position(), IsAt(-37.5f, 50));
    RunSeconds(0.55);
    EXPECT_EQ(landing, vec3(0, 100, 0));
    EXPECT_FALSE(motion.Node().IsActive());

    // Five points do not make up whole curves, so playing is refused.
    motion.road.emplace_back(0, 2);
    EXPECT_THROW(motion.Play(), std::invalid_argument);
}

TEST_F(Flights, AStreamReportsItsFirstLandingOnceAndItsLastAtTheEnd) {
    auto& motion = Make<MultiAttachMotion>();
    for (int i = 0; i < 6; ++i)
        motion.member.emplace_back(NewObject());
    motion.activeCount = 5;
    motion.m_DelayTime = 0.1f;
    motion.m_MovingEase = Curve::Linear();
    const auto scatter = std::make_shared<AttachMultiRandomPosition>();
    scatter->lengthRandomCurve = {{0, 0}, {0.5f, 0.2f}, {1, 0}};
    motion.attachPosition = scatter;
    std::vector<double> times;
    for (Event<>* event : {&motion.OnFlyTarget, &motion.OnCompleted})
        event->Subscribe(motion, [&] { times.push_back(Time::Now()); });

    motion.Play();
    RunSeconds(0.5);
    EXPECT_FALSE(motion.member[5]->IsActive());
    // The fifth member leaves after 4 * 0.1 seconds and has flown for 0.1 of its 1 second, so it
    // is 10 units up. The sixth exceeds the active count and stays hidden.
    EXPECT_NEAR(motion.member[4]->Position().y, 10, 0.1);
    const float aside = std::abs(motion.member[0]->Position().x);
    EXPECT_TRUE(aside > 0 && aside <= 20) << aside;
    RunSeconds(1.5);
    // The first member lands at 1 second and the fifth at 1.4, and both events write into one
    // list, so their order is checked too.
    EXPECT_THAT(times, testing::ElementsAre(testing::DoubleNear(1, 0.02), testing::DoubleNear(1.4, 0.02)));
}

}  // namespace
}  // namespace mm
