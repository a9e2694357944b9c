/*
 * Covers the life of scene objects and components, focus, poses, rectangles and the asset store.
 * Most tests hang a Witness on an object; it writes each callback with the object's name into a
 * shared list, and Take empties that list so that a check sees just what happened since.
 * Destruction, loading and releasing finish in a later frame, so frames are run between the
 * request and the check.
 */
#include "engine/assets/AssetStore.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Notes = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Notes& notes) : notes(notes) {}

    void Note(std::string what) { notes.push_back(Node().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }

    Notes& notes;
};

struct Scenes : EngineTest {
    // Components write notes while the engine shuts down, and this class's members die before the
    // base class. The engine must therefore go first.
    ~Scenes() override { engine.reset(); }
    Notes Take() { return std::exchange(notes, {}); }

    Notes notes;
};

void ExpectNear(vec3 actual, vec3 wanted) {
    EXPECT_LT(glm::distance(actual, wanted), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Scenes, ATreeIsCreatedWholeAndDestroyedAtTheEndOfTheFrame) {
    // The callback builds the whole tree before any component is told. Creation then runs through
    // the tree before the first enable, and the inactive child hears nothing.
    SceneObject& root = Instantiate(NewObject(), "a", [&](SceneObject& object) {
        object.Add<Witness>(notes);
        object.AddChild("b").Add<Witness>(notes);
        object.AddChild("hidden", false).Add<Witness>(notes);
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    const Ref child = root.Child(0);
    root.Destroy();
    // Destroy merely marks the object: it still gets its start and updates in this frame, then all
    // are disabled before the first is destroyed.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late",
                                    "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
}

TEST_F(Scenes, AComponentSwitchedOffAndOnUpdatesOnceAFrameAndStartsOnce) {
    auto& witness = NewObject("a").Add<Witness>(notes);
    RunFrames();
    witness.SetEnabled(false);
    witness.SetEnabled(true);
    Take();
    RunFrames();
    // No second start, and one update rather than two, although it was enabled twice.
    EXPECT_THAT(Take(), ElementsAre("a update", "a late"));
}

TEST_F(Scenes, ListeningEndsWithDisablingAndAThrowingCallbackStopsNobodyElse) {
    struct Careless : Component {
        explicit Careless(Event<>& event) : event(event) {}
        void OnEnable() override {
            Listen(event, *this, [] {});
        }
        void Update() override { throw std::runtime_error("careless"); }
        Event<>& event;
    };
    Event<> event;
    auto& careless = NewObject().Add<Careless>(event);
    NewObject("a").Add<Witness>(notes);
    RunFrames();
    // Careless was added first and throws in its update, so the witness shows that the frame went
    // on.
    EXPECT_THAT(Take(), testing::Contains("a update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless")));
    EXPECT_TRUE(event.HasListeners());
    careless.SetEnabled(false);
    // Listen ties the subscription to being enabled, whereas the component itself lives on.
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Scenes, FocusIsReportedOnlyWhenItChangesAndIsLostBeforeTheEnd) {
    NewObject("a").Add<Witness>(notes);
    Take();
    // The engine starts with focus, so the first true is no change, and neither is the second
    // false.
    for (const bool focus : {true, false, false, true})
        engine->SetFocus(focus);
    engine.reset();
    EXPECT_THAT(Take(), ElementsAre("a blur", "a focus", "a blur", "a disable", "a destroy"));
}

TEST_F(Scenes, TheEndIsALossOfFocusEvenInTheBackground) {
    engine->SetFocus(false);
    NewObject("a").Add<Witness>(notes);
    Take();
    engine.reset();
    // The component was added after the focus had gone, yet it still hears of a loss before it is
    // disabled. Code that saves on a blur can rely on that.
    EXPECT_THAT(Take(), ElementsAre("a blur", "a disable", "a destroy"));
}

TEST_F(Scenes, PosesFollowTheParentAndSurviveAMove) {
    SceneObject& parent =
        NewObject().SetLocalPosition({1, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    SceneObject& child = parent.AddChild("child").SetLocalPosition(kForward);
    // Forward is doubled by the scale and turned to the right by the rotation: 1 + 2 = 3.
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.Forward(), kRight);
    parent.SetLocalPosition({0, 5, 0});
    // True keeps the pose in the world, so the new local values take over what the old parent
    // contributed, scale included.
    child.SetParent(NewObject(), true);
    ExpectNear(child.LocalPosition(), {2, 5, 0});
    ExpectNear(child.LocalScale(), vec3(2));
    // An object cannot become the child of its own child, as that would close a ring.
    EXPECT_THROW(child.Parent()->SetParent(child), std::logic_error);

    ExpectNear(EulerAngles(Euler(20, -130, 45)), {20, -130, 45});
    ExpectNear(LookRotation({1, 1, 0}) * kForward, Normalized({1, 1, 0}));
    // Looking straight up is the special case where the direction and the usual up axis coincide.
    ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST_F(Scenes, RectanglesFollowTheirAnchors) {
    RectTransform& parent = NewObject().Rect().SetSize({400, 200});
    RectTransform& band =
        parent.Node().AddChild("band").Rect().SetAnchors({0, 1}, {1, 1}).SetOffsets({10, -50}, {-10, 0});
    // The anchors span the parent's top edge. A parent of 400 by 200 reaches from -200 to 200 and
    // up to 100, so the offsets give -190 to 190 and 50 to 100.
    EXPECT_EQ(band.WorldBox(), (Box{{-190, 50}, {190, 100}}));
    parent.SetSize({600, 400});
    EXPECT_EQ(band.WorldBox(), (Box{{-290, 150}, {290, 200}}));
    band.Node().SetLocalPosition({0, 0, 0});
    // Centring the band on its parent puts it 200 below the anchors, which lie at half the height
    // of 400.
    EXPECT_EQ(band.AnchoredPosition(), vec2(0, -200));
}

TEST_F(Scenes, TheStoreLoadsOnceHoldsScenesBackAndLeavesNothingOfAFailedBuild) {
    AssetStore& store = Shared<AssetStore>();
    store.Register("one", [] { return std::make_unique<Asset>(); }, {"label"});
    store.RegisterTemplate("scene", [&](SceneObject& scene) { scene.Add<Witness>(notes); });
    store.RegisterTemplate("broken", [](SceneObject&) { throw std::runtime_error("broken"); });
    EXPECT_THAT(store.Locations("label"), ElementsAre("one"));
    // Names are shared by assets and templates, so a template cannot take one that is in use.
    EXPECT_THROW(store.RegisterTemplate("one", {}), AssetError);

    const auto first = store.Load<Asset>("one");
    // A first load needs a frame, whereas the load after the frames finds the asset there and is
    // done at once.
    EXPECT_TRUE(first.IsRunning());
    store.Load<Asset>("none").Detach();
    // False builds the scene but holds it back: not even OnCreate runs until ActivateScene.
    store.LoadScene("scene", false).Detach();
    store.LoadScene("broken").Detach();
    RunFrames();
    EXPECT_FALSE(store.Load<Asset>("one").IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"none\""), HasSubstr("broken")));
    // The half-built scene is thrown away, so its name is not found.
    EXPECT_EQ(Shared<World>().FindScene("broken"), nullptr);
    EXPECT_THAT(Take(), IsEmpty());

    store.ActivateScene(Shared<World>().FindScene("scene")).Detach();
    const Ref asset = store.Get<Asset>("one");
    store.Release("one");
    RunFrames();
    EXPECT_THAT(Take(), testing::Contains("scene create"));
    // The reference does not keep the asset alive; it turns false after the release.
    EXPECT_FALSE(asset);
}

}  // namespace
}  // namespace mm
