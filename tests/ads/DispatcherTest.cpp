/*
 * Tests when the main-thread dispatcher runs its actions: in order of due time, past an action
 * that throws, and from a single slot that can be overwritten. Each action adds its letter to one
 * string, which therefore shows what ran and in which order.
 */
#include "ads/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

struct Dispatcher : EngineTest {
    auto Note(char mark) {
        return [this, mark] { order += mark; };
    }

    std::string order;
};

Task<> NoteNextFrame(std::string* order) {
    co_await NextFrame();
    *order += 'r';
}

TEST_F(Dispatcher, RunsActionsByDueTimeWhateverTheGamesSpeed) {
    // Before Initialization the action runs at once: its delay of 5 is ignored and 0 comes back.
    EXPECT_EQ(MainThreadDispatcher::RunOnMainThread(Note('!'), 5), 0);
    EXPECT_EQ(order, "!");

    MainThreadDispatcher::Initialization();
    Time::SetScale(0);
    EXPECT_EQ(MainThreadDispatcher::RunOnMainThread(Note('e'), 2), 2);
    // The inner action has no delay of its own, so b runs ahead of c and d, although those were
    // queued earlier. With equal delays c and d keep their order.
    MainThreadDispatcher::RunOnMainThread([this] { MainThreadDispatcher::RunOnMainThread(Note('b')); }, 0.5f);
    MainThreadDispatcher::RunOnMainThread(Note('c'), 0.5f);
    MainThreadDispatcher::RunOnMainThread(Note('d'), 0.5f);
    MainThreadDispatcher::RunOnMainThread(Note('a'));
    MainThreadDispatcher::StartOnMainThread([this] { return NoteNextFrame(&order); });
    RunSeconds(1.9);
    EXPECT_EQ(order, "!arbcd");
    RunSeconds(0.2);
    EXPECT_EQ(order, "!arbcde");
}

TEST_F(Dispatcher, AnActionThatThrowsIsReportedAndTheNextStillRuns) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::RunOnMainThread(Note('a'));
    RunFrames();
    EXPECT_EQ(order, "a");
    // TestBody is the function that gtest makes of this test, so the report has to name the place
    // that queued the action.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::ContainsRegex("IAA: .*TestBody.*  Exception: boom")));
}

TEST_F(Dispatcher, TheSingleSlotKeepsOnlyItsLatestAction) {
    MainThreadDispatcher::Initialization();
    MainThreadDispatcher::SingletonExecuteOnMainThread(Note('a'), 0.3f);
    RunSeconds(0.2);
    // Replaces a at 0.2 and starts a new delay, so b is due at 0.5 and nothing has run at 0.45.
    MainThreadDispatcher::SingletonExecuteOnMainThread(Note('b'), 0.3f);
    RunSeconds(0.25);
    EXPECT_EQ(order, "");
    RunSeconds(1);
    // With a delay of 0 the action does not run at all: the order still ends at b.
    MainThreadDispatcher::SingletonExecuteOnMainThread(Note('c'), 0);
    RunSeconds(1);
    EXPECT_EQ(order, "b");
}

}  // namespace
}  // namespace mm
