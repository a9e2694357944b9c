/*
 * Sets up a complete screen flow in memory for the flow tests. The fixture lists four elements in
 * the manager's collection and registers a content builder for each, then starts a controller and
 * its loading overlays. Every view it builds writes what it hears into one shared list, which also
 * takes the notes of the command callbacks. Tests queue commands, call Settle to let them run and
 * compare the returned list.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "flow/GameCommand.h"
#include "flow/RoutemarkRuntimeController.h"
#include "flow/elements/ActiveElements.h"
#include "flow/views/RoutemarkUIAnimation.h"
#include "support/EngineTest.h"

namespace mm {

struct Page : UIFlowElement {};
// The payload type is what Convert<Popup> gives back when the view receives its data.
struct Popup : UIFlowElement {
    using Payload = int;
};
struct Menu : UIFlowElement {};      // A scene.
struct Level : RoutemarkElement {};  // A scene.

// A running screen flow with four elements, whose views write down all that they hear.
class FlowTest : public EngineTest {
protected:
    using Notes = std::vector<std::string>;

    struct NotingView : RoutemarkUICanvas {
        explicit NotingView(Notes& notes) : notes(notes) {}

        void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", element.Name(), what)); }
        void OnActive() override {
            // The base class acts first, so the note is written only after its own activation work
            // is done.
            RoutemarkUICanvas::OnActive();
            Note("active");
        }
        void OnActiveWithData(const std::any& payload) override {
            Note(std::to_string(Convert<Popup>(payload)));
        }
        void OnRelease(bool immediately) override { Note(immediately ? "released at once" : "released"); }
        void OnReFocus() override { Note("on top"); }

        // Refers to the fixture's list, so no view may outlive the fixture's members.
        Notes& notes;
    };

    FlowTest() {
        // The elements and their content are registered before the controller is created, so that
        // it finds a full collection when it starts.
        elements.Add<Page>();
        elements.Add<Popup>();
        elements.Add<Menu>().reference.isScene = true;
        elements.Add<Level>().reference.isScene = true;
        RegisterView<Page>();
        RegisterView<Popup>();
        RegisterView<Menu>();
        RegisterElementContent<Level>(store, [](SceneObject& scene) {
            scene.AddChild("Ground");
            // Starts inactive, so that a test can tell restoring a scene's state from switching
            // everything on.
            scene.AddChild("Secret", false);
        });
        Instantiate(NewObject(), "Managers", [this](SceneObject& root) {
            auto& controller = root.AddChild("Flow").Add<RoutemarkRuntimeController>();
            controller.elementContainer = controller.uiElementContainer = controller.Node();
            BuildOverlays(root.AddChild("Loading"));
        });
        // Gives the new controller time to start before a test queues its first command.
        RunFrames(2);
    }
    // Members of this class are destroyed before those of the base class. Ending the engine here
    // takes the views down while the notes they refer to still exist.
    ~FlowTest() override { engine.reset(); }

    template <class T>
    RoutemarkElement& ElementOf() {
        // Works only for an element in the collection, as the result is dereferenced without a
        // check.
        return *elements.GetElement(TypeOf<T>());
    }
    template <class T>
    NotingView& ViewOf() {
        // Needs a loaded instance, so let the add finish before calling this.
        return *ElementOf<T>().runtimeInstance->template FindInChildren<NotingView>();
    }
    // Runs what is queued, and gives what was noted since the last call.
    Notes Settle() {
        RunSeconds(1);
        return std::exchange(notes, {});
    }
    OnAddCommandCompleted NoteAdded() {
        return [this](Ref<SceneObject> root) { notes.push_back(root ? "added" : "not added"); };
    }
    OnReleaseCommandCompleted NoteReleased() {
        return [this](bool isReleased) { notes.push_back(isReleased ? "gone" : "not gone"); };
    }
    static void PressBack() { Shared<Input>().Post(input::Key::Back); }
    // Probes one fixed point: whatever is hit there counts as a block, whether a shield or a
    // screen's own target.
    static bool IsTouchBlocked() { return Shared<Ui>().HitTest({100, 100}) != nullptr; }

    Notes notes;
    // Adds to each view as it is built.
    std::function<void(NotingView&)> decorate = [](NotingView&) {};
    // Has to be declared before the collection, whose initializer registers the manager in this
    // store.
    AssetStore& store = Shared<AssetStore>();
    ElementCollection& elements =
        store.Register(std::string(RoutemarkManager::kAddress), std::make_unique<RoutemarkManager>())
            .elementCollection;
    Ref<Slider> bar;
    Ref<CanvasGroup> fade;

private:
    template <class T>
    void RegisterView() {
        // The builder runs when the element is loaded, not here. A test can thus replace the
        // decorate function up to its first add.
        RegisterElementContent<T>(store, [this](SceneObject& root) {
            SceneObject& object = root.AddChild("View");
            object.Add<Canvas>();
            object.Add<CanvasScaler>();
            auto& view = object.Add<NotingView>(notes);
            view.element = TypeOf<T>();
            view.safeView = object.AddChild("Safe").Rect().Stretch();
            // Comes last because decorators read the view's element and safe area.
            decorate(view);
        });
    }

    void BuildOverlays(SceneObject& root) {
        root.Add<Canvas>();
        root.Add<Image>();
        auto& progress = root.AddChild("Progress", false).Add<ImageLoadingProgress>();
        progress.canvasGroup = progress.Node().Add<CanvasGroup>();
        // The slider, like the fade group below, is also kept in the fixture so that tests can
        // watch it directly.
        progress.slider = bar = progress.Node().Add<Slider>();
        progress.text = progress.Node().Add<Label>();
        auto& fading = root.AddChild("Fade", false).Add<FadeLoading>();
        fading.canvasGroup = fade = fading.Node().Add<CanvasGroup>();
        // Four overlays are listed, which leaves id 4 without one, as the test for unknown ids
        // expects.
        root.Add<LoadingController>().controllers = {
            root.AddChild("Blocker", false).Add<DisplayLoading>(), progress,
            root.AddChild("Waiting", false).Add<DisplayLoading>(), fading};
    }
};

}  // namespace mm
