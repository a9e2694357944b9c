/*
 * Drives the screen flow from LateUpdate. Commands wait in a shared queue until the settings have
 * loaded; then Pump takes them one by one, updates the current one in each frame and retires it
 * once it reports its release. The transparent shield is up while a command runs, and the back key
 * is read only in frames without one. Lock and back key flags live beside the queue.
 */
#include "flow/RoutemarkRuntimeController.h"

#include <deque>

#include "engine/input/Input.h"
#include "flow/ErrorHandle.h"
#include "flow/elements/ActiveElements.h"
#include "flow/loading/LoadingController.h"
#include "flow/views/FlowBannerController.h"

namespace mm {
namespace {

constexpr int kLoadTries = 3;
constexpr float kSecondsBetweenTries = 1;

// Held outside the controller, so that commands can be queued and flags set before it is created.
struct Queue {
    std::deque<std::unique_ptr<Command>> commands;
    // Stops the next command from being taken; one that is already running still goes on to its
    // end.
    bool isLock = false;
    bool disableKeyBack = false;
};

}  // namespace

RoutemarkManager& RoutemarkRuntimeController::Manager() {
    return *InstanceOf<RoutemarkRuntimeController>()->manager;
}

SceneObject& RoutemarkRuntimeController::InstanceElementContainer(bool isUI) {
    const auto& controller = *InstanceOf<RoutemarkRuntimeController>();
    return isUI ? *controller.uiElementContainer : *controller.elementContainer;
}

void RoutemarkRuntimeController::AddCommand(std::unique_ptr<Command> command) {
    Shared<Queue>().commands.push_back(std::move(command));
}

void RoutemarkRuntimeController::SetLock(bool value) {
    Shared<Queue>().isLock = value;
}

void RoutemarkRuntimeController::SetDisableKeyBack(bool value) {
    Shared<Queue>().disableKeyBack = value;
}

void RoutemarkRuntimeController::OnCreate() {
    PersistentSingleton::OnCreate();
    // Only the instance that the singleton keeps loads the settings. In another copy the manager
    // stays null, so its LateUpdate runs no commands.
    if (IsInstance()) LoadManager(kLoadTries).Detach();
}

void RoutemarkRuntimeController::OnDestroy() {
    DropCurrent();
}

// Late, so that a command whose load or animation has ended in this frame is also retired in it, and so that
// the shield is up before the next touch after a command was built.
void RoutemarkRuntimeController::LateUpdate() {
    if (manager) {
        const bool isBusy = Pump();
        if (isBusy) {
            LoadingController::EnableTransparent();
        } else {
            LoadingController::DisableTransparent();
            HandleKeyBack();
        }
    }
    Shared<FlowBannerController>().Relay();
}

Task<> RoutemarkRuntimeController::LoadManager(int tries) {
    const std::string address(RoutemarkManager::kAddress);
    for (; tries > 0; --tries) {
        try {
            manager = co_await Shared<AssetStore>().Load<RoutemarkManager>(address);
            // Settings that are loaded already come at once, perhaps before the overlays are created.
            co_await Until([] { return LoadingController::Instance() != nullptr; });
            // Needs both the settings and the overlays, which is why it comes after the two waits.
            LoadingController::SetSortingOrder(manager->loadingShieldSortingOrder);
            co_return;
        } catch (const std::exception&) {
            // The number logged is the tries left, this one included: 3, then 2, then 1.
            ErrorHandle::LogError(
                fmt::format("[{0}] Load Routemark Manager fail at path {1}", tries, address));
        }
        // Reached only after a failure, since success has returned. The wait stands here because
        // C++ allows no co_await inside a catch handler.
        co_await Seconds(kSecondsBetweenTries);
    }
}

bool RoutemarkRuntimeController::Pump() {
    if (current) {
        current->Update();
        // A command that finishes in its Update is retired in this same frame.
        if (!current->IsRelease()) return true;
        Guarded([this] { current->OnRelease(); });
        DropCurrent();
    }
    Queue& queue = Shared<Queue>();
    // Checked after the retiring above, so a lock never keeps a finished command around.
    if (queue.isLock || queue.commands.empty()) return false;
    current = std::move(queue.commands.front());
    queue.commands.pop_front();
    // Its first Update follows in the next frame. If PreUpdate has already finished the command,
    // that Update starts no work and the command is simply retired.
    current->PreUpdate();
    return true;
}

void RoutemarkRuntimeController::HandleKeyBack() {
    const Queue& queue = Shared<Queue>();
    if (Shared<Input>().WasKeyPressed(input::Key::Back) && !queue.disableKeyBack && !queue.isLock &&
        !LoadingController::IsShow())
        Shared<UIElementsRuntimeManager>().OnKeyBack();
}

void RoutemarkRuntimeController::DropCurrent() {
    if (current) current->Retire();
    current.reset();
}

}  // namespace mm
