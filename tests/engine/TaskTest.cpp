/*
 * Tests coroutine tasks: when they run, how results, exceptions and cancellation travel, and how
 * they end with the object that owns them. Two Workers on separate objects write to one list,
 * usually with the first awaiting a task of the second, so either end can be destroyed alone.
 * Scope guards note when a coroutine's locals are released, which tells a clean end from one that
 * was merely forgotten.
 */
#include "engine/task/Task.h"

#include "engine/core/ScopeGuard.h"
#include "engine/tween/Tween.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    explicit Worker(std::vector<std::string>& notes) : notes(notes) {}

    Task<int> Answer(float seconds, int answer) {
        // Runs on a result, an exception and a cancellation alike.
        const ScopeGuard unwound([&] { notes.push_back(Node().name + " unwound"); });
        co_await Seconds(seconds);
        if (answer < 0) throw std::runtime_error("no answer");
        co_return answer;
    }

    Task<> Ask(Ref<Worker> other, float seconds, int answer) {
        notes.push_back("asking");
        try {
            notes.push_back(std::to_string(co_await other->Answer(seconds, answer)));
        } catch (const Cancelled&) {
            notes.push_back("cancelled");
        }
    }

    Task<> CancelMyself() {
        co_await NextFrame();
        // Cancelling from inside cannot unwind code that is still running, so it takes hold at the
        // next wait.
        kept.Cancel();
        notes.push_back("ran on");
        co_await NextFrame();
        notes.push_back("too far");
    }

    Task<> CancelMyselfWhileAsked() {
        const ScopeGuard unwound([&] { notes.push_back("unwound"); });
        co_await Until([this] {
            // The first question comes while the task is being started, before it is stored in
            // kept, so this is false and the cancel does nothing. In the next frame it is true.
            const bool isKept = kept.IsRunning();
            kept.Cancel();
            notes.push_back("asked");
            return isKept;
        });
        notes.push_back("too far");
    }

    std::vector<std::string>& notes;
    Task<> kept;
};

struct Tasks : EngineTest {
    // The workers' guards write to notes as they unwind, so the engine has to end before the
    // members do.
    ~Tasks() override { engine.reset(); }

    std::vector<std::string> notes;
    Worker& first = NewObject("first").Add<Worker>(notes);
    Worker& second = NewObject("second").Add<Worker>(notes);
};

TEST_F(Tasks, RunAtOnceAndHandTheirResultOnInTheFrameTheyEnd) {
    first.Ask(second, 0.5f, 7).Detach();
    EXPECT_THAT(notes, ElementsAre("asking"));
    RunFrames(29);
    EXPECT_THAT(notes, ElementsAre("asking"));
    // The thirtieth frame completes 0.5 seconds. The result passes through both tasks in that
    // frame, and the inner locals are released before the awaiter goes on.
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("asking", "second unwound", "7"));
}

TEST_F(Tasks, WaitInGameOrRealTime) {
    // The wait is passed as an argument because a coroutine keeps its parameters, whereas captures
    // would die with the lambda.
    const auto wait = [](TimedWait time) -> Task<> { co_await time; };
    const Task<> game = wait(Seconds(1));
    const Task<> real = wait(RealSeconds(1));
    Time::SetScale(2);
    {
        // The hold stops game time for a second, so only the real wait ends. Then 30 frames at
        // double scale make up the game's second.
        const Time::Hold hold;
        RunSeconds(1);
    }
    EXPECT_FALSE(real.IsRunning());
    RunFrames(29);
    EXPECT_TRUE(game.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Tasks, EndWithTheirOwnerAndTakeTheirStepsAlong) {
    first.Ask(second, 1, 7).Detach();
    first.Node().Destroy();
    RunSeconds(2);
    // The inner task belongs to the second worker, who is still there, but ends with the one
    // awaiting it.
    EXPECT_THAT(notes, ElementsAre("asking", "second unwound"));
}

TEST_F(Tasks, TellTheAwaiterWhenTheirOwnerHasGone) {
    first.Ask(second, 1, 7).Detach();
    second.Node().Destroy();
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("asking", "second unwound", "cancelled"));
}

TEST_F(Tasks, ThatCancelThemselvesStopAtTheirNextWait) {
    first.kept = first.CancelMyself();
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("ran on"));
}

TEST_F(Tasks, ThatTheirOwnConditionCancelsEndOnceItHasReturned) {
    first.kept = first.CancelMyselfWhileAsked();
    RunFrames(2);
    // The second answer is true, yet the cancel made during it wins and the code after the wait
    // does not run.
    EXPECT_THAT(notes, ElementsAre("asked", "asked", "unwound"));
}

TEST_F(Tasks, ThatAnUnwindingStartsEndWhileTheirOwnerIsStillWhole) {
    struct Relay : Object {
        Task<> Run(int legs) {
            const ScopeGuard handOn([&] {
                ++ended;
                if (legs > 1) Run(legs - 1).Detach();
            });
            co_await Seconds(1);
        }
        int ended = 0;
    } relay;
    relay.Run(3).Detach();
    // Each unwinding starts another task on the same object: 3, 2, then 1. Retire has to go on
    // until none is left, while the guard can still reach the counter.
    relay.Retire();
    EXPECT_EQ(relay.ended, 3);
}

TEST_F(Tasks, LogOnceAnExceptionThatNobodyCatches) {
    // Ask catches nothing but Cancelled, so the exception passes through two tasks and is still
    // logged once.
    first.Ask(second, 0, -1).Detach();
    const auto waitOn = [](Ref<Worker> gone) -> Task<> {
        // This task has no worker as its owner and outlives the second one. Its condition then
        // reaches through a dead reference, which throws.
        co_await Until([gone] { return !gone->IsEnabled(); });
    };
    waitOn(second).Detach();
    RunFrames();
    second.Node().Destroy();
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no answer"), HasSubstr("DeadReference")));
}

TEST_F(Tasks, WhenAllGivesTheResultsInOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(first.Answer(1, 1));
    tasks.push_back(second.Answer(0.5f, 2));
    std::vector<int> results;
    // Both parameters are copied into the coroutine, so the moved tasks live there, and results
    // must outlast the wait.
    const auto collect = [](std::vector<Task<int>> all, std::vector<int>* into) -> Task<> {
        *into = co_await WhenAll(std::move(all));
    };
    const Task<> task = collect(std::move(tasks), &results);
    RunSeconds(1);
    // The second task ends first, but the results follow the order of the list.
    EXPECT_THAT(results, ElementsAre(1, 2));
}

TEST_F(Tasks, AScreenDestroyedInTheMiddleOfItsTaskTweenAndListenerLeavesNothingBehind) {
    struct Busy : Component {
        Task<> Slide() { co_await tween::LocalMove(Node(), {9, 0, 0}, 1); }
        void Hear(int value) { heard.push_back(value); }
        std::vector<int> heard;
    };
    Event<int> event;
    const Ref screen = NewObject().Add<Busy>();
    screen->Slide().Detach();
    // The raw pointer is not checked on use, so the tween itself must stop with the screen.
    tween::Progress(*screen, 1, [raw = screen.Get()](float) { raw->heard.push_back(0); });
    event.Subscribe(*screen, &Busy::Hear);
    const auto late = Bind(*screen, &Busy::Hear);
    RunSeconds(0.5);

    screen->Node().Destroy();
    RunSeconds(1);
    event.Raise(1);
    // A bound call whose target has gone does nothing, whereas going through the reference throws.
    std::function<void(int)>{late}(2);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_THROW(screen->Hear(3), DeadReference);
}

TEST_F(Tasks, CostNoAllocationWhileTheyWait) {
    const auto spin = []() -> Task<> {
        while (true)
            co_await NextFrame();
    };
    const Task<> task = spin();
    tween::Scale(first.Node(), 2, 0.1f).SetLoops(Tween::kForever, LoopType::Yoyo);
    // Two frames first, so that anything allocated at the start is not counted.
    RunFrames(2);
    EXPECT_EQ(AllocationsOf([&] { RunSeconds(1); }), 0u);
    // Starting a task does allocate, which also shows that the counter works.
    EXPECT_GT(AllocationsOf([&] { spin().Detach(); }), 0u);
}

}  // namespace
}  // namespace mm
