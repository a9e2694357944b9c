/*
 * Checks the easing functions and curves as plain numbers, then runs tweens on one scene object
 * and reads its x after known spans of time. The expected positions are exact points on linear
 * moves, so a wrong start, delay, loop or kill shows up as a wrong number. The object belongs to
 * the fixture and is made anew for each test.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Enum.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;

struct Tweens : EngineTest {
    float X() const { return object.LocalPosition().x; }
    Tween MoveTo(float x, float seconds) {
        return tween::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }

    SceneObject& object = NewObject();
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    ForEachEnumerator<Ease>([](Ease ease, std::string_view name) {
        // Compares neighbouring points a thousandth apart, which bounds the slope at about 20 and
        // catches a seam between the pieces of an ease.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.02f) << name;
    });
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack has to pass its goal and return, hence a value above 1 on the way.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Curve::Smooth().Evaluate(0.25f), 0.15625f);
}

TEST_F(Tweens, StartFromWhereTheValueIsAfterTheDelayAndEaseOutByDefault) {
    int completions = 0;
    tween::LocalMove(object, {10, 0, 0}, 1).SetDelay(1).OnComplete([&] { ++completions; });
    // Half the delay is over here, so the tween must not yet have taken its start value. At 1.5 s
    // it is half way from 2 to 10, and 2 + 8 * 0.75 = 8.
    RunSeconds(0.5);
    object.SetLocalPosition({2, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(X(), 8, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopThereAndBackOnRealTime) {
    Time::SetScale(0);
    const Tween tween = MoveTo(10, 1).SetLoops(2, LoopType::Yoyo).SetRealTime();
    // A quarter second into the way back: 10 - 2.5 = 7.5.
    RunSeconds(1.25);
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    RunSeconds(0.8);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, AreKilledOrCompletedByTargetOrId) {
    const Object id;
    MoveTo(10, 1).SetId(id);
    RunSeconds(0.5);
    tween::Kill(id);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);

    // The callback starts a new tween on the same object while the old one is being completed; the
    // new one must survive.
    MoveTo(20, 1).OnComplete([&] { MoveTo(30, 1); });
    tween::Complete(object);
    EXPECT_EQ(X(), 20);
    EXPECT_TRUE(tween::IsTweening(object));
}

TEST_F(Tweens, ASequencePlaysItsMembersInTurnInEveryLoop) {
    std::vector<int> seen;
    const auto look = [&] { seen.push_back(RoundToInt(X())); };
    Sequence(object)
        .Append(MoveTo(10, 1))
        .AppendCallback(look)
        .AppendInterval(1)
        .Append(MoveTo(20, 1))
        .AppendCallback(look)
        .SetLoops(2)
        .OnComplete(look);
    // One loop lasts 3 s. The reading at 3.5 s is 5 because the second loop starts again from 0,
    // not from 20.
    for (const auto [seconds, x] : {std::pair{0.5, 5}, {1, 10}, {1, 15}, {1, 5}, {3, 20}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(X(), x, 0.01f);
    }
    EXPECT_THAT(seen, ElementsAre(10, 20, 10, 20, 20));
}

TEST_F(Tweens, ShakesAndPunchesComeBackToRest) {
    object.SetLocalPosition({3, 0, 0});
    tween::ShakePosition(object, vec3(1), 1);
    tween::PunchScale(object, vec3(0.5f), 1);
    RunFrames(6);
    EXPECT_NE(X(), 3);
    EXPECT_GT(object.LocalScale().x, 1.3f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(object.LocalScale(), vec3(1));
}

TEST_F(Tweens, EndWithTheTaskThatAwaitsThemOrWithAnException) {
    // The tween is a parameter because the coroutine keeps its parameters, whereas captures would
    // die with the temporary lambda.
    Task<> task = [](Tween tween) -> Task<> { co_await tween; }(MoveTo(10, 1));
    tween::Progress(object, 1, [](float) { throw std::runtime_error("careless"); });
    RunSeconds(0.5);
    task.Cancel();
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    // One error in 1.5 s of frames means that the throwing tween ended at its first throw.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace mm
