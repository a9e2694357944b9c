/*
 * Drives the screen flow through its command queue and compares the notes left by views and
 * callbacks with the expected order. A command built here only joins the queue; Settle then runs
 * the engine for a second and hands over what was noted. The tests cover ordering, failures, reuse
 * of kept instances, scenes, the back key and listeners that change or break a raise. The last one
 * runs without the flow's settings and so uses a plainer fixture.
 */
#include "flow/FlowTest.h"
#include "support/Allocations.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Commands = FlowTest;

TEST_F(Commands, RunInOrderBehindTheShieldAndReportBeforeTheEvents) {
    GameCommand::Add<Page>().Build();
    GameCommand::Add<Popup>().ActiveData(7).OnCompleted(NoteAdded()).Build();
    GameCommand::Release<Popup>().OnCompleted(NoteReleased()).Build();
    // A short run leaves the queue still busy, which is when the shield has to swallow touches.
    RunFrames();
    EXPECT_TRUE(IsTouchBlocked());

    // An add calls its completion callback before the view hears that it is active, and the
    // payload comes after that. A release is the other way round: first the view hears of it, then
    // the callback, and last the screen below learns that it is on top.
    EXPECT_THAT(Settle(), ElementsAre("Page active", "added", "Popup active", "Popup 7", "Popup released",
                                      "gone", "Page on top"));
    EXPECT_FALSE(IsTouchBlocked());
    EXPECT_FALSE(ElementOf<Popup>().runtimeInstance);
    // Once the queue is empty, idle frames must not allocate.
    EXPECT_EQ(AllocationsOf([&] { RunFrames(5); }), 0u);
}

TEST_F(Commands, WaitWhileTheFlowIsLocked) {
    GameCommand::LockFlow();
    GameCommand::Add<Page>().Build();
    EXPECT_THAT(Settle(), IsEmpty());
    GameCommand::UnlockFlow();
    EXPECT_THAT(Settle(), ElementsAre("Page active"));
}

TEST_F(Commands, AddingWhatIsShownBringsItToTheTopUnlessThatIsForbidden) {
    GameCommand::Add<Page>().Build();
    GameCommand::Add<Popup>().Build();
    Settle();
    EXPECT_EQ(ViewOf<Popup>().GetCanvas().sortingOrder, 5);

    // Adding a shown element again releases it at once and activates it anew above the others.
    // Page thus goes past Popup's order of 5 to 10.
    GameCommand::Add<Page>().Build();
    EXPECT_THAT(Settle(), ElementsAre("Page released at once", "Page active"));
    EXPECT_TRUE(FlowInfo::IsTopCanvas<Page>());
    EXPECT_EQ(ViewOf<Page>().GetCanvas().sortingOrder, 10);

    // With this off, a second add is refused with a warning, and its callback gets an empty root.
    ElementOf<Popup>().canReActive = false;
    GameCommand::Add<Popup>().OnCompleted(NoteAdded()).Build();
    EXPECT_THAT(Settle(), ElementsAre("not added"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Routemark: Element already exists")));
}

TEST_F(Commands, ThatFailSayWhyAndLetTheQueueMoveOn) {
    struct Unlisted : Page {};
    struct Empty : UIFlowElement {};
    // Empty is listed but has no content registered, so it passes the look-up that stops Unlisted
    // and fails only while loading.
    elements.Add<Empty>();
    GameCommand::Add<Unlisted>().OnCompleted(NoteAdded()).Build();
    GameCommand::Add<Empty>().OnCompleted(NoteAdded()).Build();
    GameCommand::Release<Popup>().OnCompleted(NoteReleased()).Build();
    // An exception from a callback is logged, and Page still becomes active.
    GameCommand::Add<Page>().OnCompleted([](auto) { throw std::runtime_error("careless"); }).Build();

    EXPECT_THAT(Settle(), ElementsAre("not added", "not added", "not gone", "Page active"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unlisted not exits"), HasSubstr("Add Command Error: "),
                                          HasSubstr("no asset"), HasSubstr("careless")));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Routemark: Element type Popup is not exits in pool"));
}

TEST_F(Commands, APreloadedOrHiddenElementIsShownWithoutLoadingAgain) {
    // In this mode a release only hides the element and keeps its instance for the next add.
    ElementOf<Page>().releaseMode = ElementReleaseMode::NONE_RELEASE;
    GameCommand::Add<Page>().Preload().OnCompleted(NoteAdded()).Build();
    // The second preload finds the element already loaded, so it reports that nothing was added.
    GameCommand::Add<Page>().Preload().OnCompleted(NoteAdded()).Build();
    EXPECT_THAT(Settle(), ElementsAre("added", "not added"));
    const Ref<SceneObject> root = ElementOf<Page>().runtimeInstance;
    EXPECT_FALSE(root->IsActive());

    GameCommand::Add<Page>().Build();
    GameCommand::Release<Page>().Build();
    GameCommand::Add<Page>().Build();
    EXPECT_THAT(Settle(), ElementsAre("Page active", "Page released", "Page active"));
    EXPECT_EQ(ElementOf<Page>().runtimeInstance, root);
}

TEST_F(Commands, AHiddenSceneComesBackAsItWasAtItsFirstRelease) {
    ElementOf<Level>().releaseMode = ElementReleaseMode::NONE_RELEASE;
    GameCommand::Add<Level>().Build();
    GameCommand::Release<Level>().Build();
    Settle();
    const SceneObject& scene = *Shared<World>().FindScene("Level");
    // The release switches off the scene's children.
    EXPECT_FALSE(scene.FindChild("Ground")->IsActive());

    GameCommand::Add<Level>().Build();
    Settle();
    EXPECT_TRUE(scene.FindChild("Ground")->IsActive());
    // Ground was on before the release and Secret was off. Showing the scene again restores each
    // child's own state instead of switching all of them on.
    EXPECT_FALSE(scene.FindChild("Secret")->IsActive());
}

TEST_F(Commands, ASceneWithAHandleHoldsTheQueueUntilItIsActivated) {
    std::shared_ptr<ReferenceActiveHandle> handle;
    GameCommand::Add<Level>().GetActiveHandle(handle).OnCompleted(NoteAdded()).Build();
    GameCommand::Add<Page>().Build();
    handle->OnCompleted.Subscribe(NewObject(), [&] { notes.push_back("activated"); });
    // Activation is refused as long as the scene has not been loaded.
    EXPECT_FALSE(handle->ActiveScene());
    EXPECT_THAT(Settle(), IsEmpty());
    // Loading is finished, yet the scene stays inactive and the add of Page behind it waits for
    // the handle.
    EXPECT_EQ(handle->Progress(), 1);
    EXPECT_FALSE(Shared<World>().FindScene("Level")->IsActive());

    EXPECT_TRUE(handle->ActiveScene());
    EXPECT_THAT(Settle(), ElementsAre("activated", "added", "Page active"));
    GameCommand::Release<Level>().Build();
    Settle();
    EXPECT_EQ(Shared<World>().FindScene("Level"), nullptr);
}

TEST_F(Commands, LoadingASceneClearsTheStackFirst) {
    GameCommand::Add<Page>().Build();
    GameCommand::Add<Popup>().Build();
    Settle();
    GameCommand::Load<Menu>().Build();
    // The stack is emptied from the top down, without waiting for animations, before Menu appears.
    EXPECT_THAT(Settle(), ElementsAre("Popup released at once", "Page released at once", "Menu active"));
    EXPECT_EQ(FlowInfo::CurrentCanvasCount(), 1);

    GameCommand::Add<Page>().Build();
    EXPECT_THAT(Settle(), ElementsAre("Page active"));
}

TEST_F(Commands, TheBackKeyReachesOnlyTheTopScreenAndOnlyWhenNothingCoversIt) {
    GameCommand::Add<Page>().Build();
    GameCommand::Add<Popup>().Build();
    // This key press arrives while the adds are still queued and is ignored, so Popup stays.
    PressBack();
    EXPECT_THAT(Settle(), ElementsAre("Page active", "Popup active"));
    {
        // Blockers nest: after the inner one ends, the outer one still holds back the key.
        const InputBlocker outer;
        {
            const InputBlocker inner;
        }
        PressBack();
        EXPECT_THAT(Settle(), IsEmpty());
    }
    GameCommand::DisableKeyBack();
    PressBack();
    EXPECT_THAT(Settle(), IsEmpty());

    GameCommand::EnableKeyBack();
    PressBack();
    EXPECT_THAT(Settle(), ElementsAre("Popup released", "Page on top"));
}

TEST_F(Commands, AReleaseMayDropTheHubWithItsSubscribers) {
    // This mode drops Page's event hub together with its subscribers on release. The relay
    // therefore hears the first activation but not the second.
    ElementOf<Page>().releaseMode = ElementReleaseMode::RELEASE_ON_CLOSE_INCLUDE_CALLBACK;
    // Created inactive, so that its element and subscriber are set before it goes live.
    auto& relay = NewObject("Relay", false).Add<FlowEventListener>();
    relay.element = TypeOf<Page>();
    relay.onActive.Subscribe(relay, [&] { notes.push_back("heard"); });
    relay.Node().SetActive(true);
    GameCommand::Add<Page>().Build();
    GameCommand::Release<Page>().Build();
    GameCommand::Add<Page>().Build();
    EXPECT_THAT(Settle(), ElementsAre("heard", "Page active", "Page released", "Page active"));
}

TEST_F(Commands, AHubThatIsDroppedDuringARaiseFinishesIt) {
    // The subscriber removes the hub that is calling it. The raise has to carry on with what it
    // holds, so the view still becomes active.
    FlowObservable::Event<Page>().OnActive.Subscribe(store,
                                                     [] { FlowObservable::ReleaseEvent(TypeOf<Page>()); });
    GameCommand::Add<Page>().Build();
    EXPECT_EQ(Settle(), Notes{"Page active"});
}

TEST_F(Commands, AListenerMayLeaveDuringARaiseAndOneThatThrowsEndsIt) {
    struct Listener : FlowListenerBehaviour {
        void OnActive() override { act(); }
        std::function<void()> act;
    };
    ElementCallbackEvent& hub = FlowObservable::Event<Level>();
    const auto listen = [&](std::function<void(Listener&)> act) {
        auto& listener = NewObject().Add<Listener>();
        // The callback is copied, while the listener is held by reference, as the scene object
        // owns it.
        listener.act = [act, &listener] { act(listener); };
        hub.RegisterListener(listener);
    };
    // The first listener leaves during the raise, which must not make it skip the second. The
    // third throws, which ends the raise before the fourth and logs an error.
    listen([&](Listener& self) { hub.UnregisterListener(self); });
    listen([&](Listener&) { notes.push_back("second"); });
    listen([](Listener&) { throw std::runtime_error("third"); });
    listen([&](Listener&) { notes.push_back("fourth"); });
    hub.RaiseOnActive();
    // The raise runs at once, so the notes are read without letting the engine run.
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("OnActive:\nListener: "), HasSubstr("third")));
}

using FlowWithoutSettings = EngineTest;

TEST_F(FlowWithoutSettings, TriesThreeTimesAndASecondControllerGoesAway) {
    NewObject().Add<RoutemarkRuntimeController>();
    const Ref second = NewObject().Add<RoutemarkRuntimeController>();
    GameCommand::Add<Page>().Build();
    RunSeconds(10);
    // The reference empties when the surplus controller is destroyed.
    EXPECT_FALSE(second);
    const auto line = [](int tries) {
        return fmt::format(
            "Routemark: [{}] Load Routemark Manager fail at path Assets/Routemark/RoutemarkManager.asset",
            tries);
    };
    // The tries count down from 3 to 1. Only one set of errors appears, so the second controller
    // adds none of its own.
    EXPECT_THAT(TakeErrors(), ElementsAre(line(3), line(2), line(1)));
}

}  // namespace
}  // namespace mm
