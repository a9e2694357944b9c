/*
 * Brings an element onto the screen. PreUpdate looks the element up, and Execute then loads it,
 * activates a hidden one or shows a visible one again, depending on its state. Showing postpones
 * the caller's callback and the active events to OnRelease, while preloads and failures report at
 * once. With an active handle, a loaded scene waits until its activation is asked for. All ways
 * out go through Release, without which the queue would stand still.
 */
#include "flow/commands/AddCommand.h"

#include "flow/ErrorHandle.h"
#include "flow/RoutemarkRuntimeController.h"
#include "flow/elements/ActiveElements.h"
#include "flow/events/FlowObservable.h"
#include "flow/loading/LoadingController.h"

namespace mm {

void ReferenceActiveHandle::Report(ActiveHandleStatus result) {
    // Set before the event is raised, because a handler may call ActiveScene at once, as
    // LoadCommand's does, and that succeeds only with this status.
    status = result;
    Guarded([&] { OnLoadResult.Raise(result); });
}

std::shared_ptr<ReferenceActiveHandle> AddCommand::GetActiveHandle() {
    // Created on demand, since its mere existence makes Load hold a scene back.
    if (!activeHandle) activeHandle = std::make_shared<ReferenceActiveHandle>();
    return activeHandle;
}

void AddCommand::PreUpdate() {
    element = RoutemarkRuntimeController::Manager().elementCollection.GetElement(elementType);
    if (element) return;
    ErrorHandle::LogError("Element type " + elementType.Name() + " not exits");
    // Finishes the command, so Execute never runs with a null element.
    OnLoadResult(nullptr);
}

void AddCommand::OnRelease() {
    // False after a preload or a failure: the result is already reported, and the element may be
    // null.
    if (!callbackOnRelease) return;
    OnLoadResult(element->runtimeInstance);
    FlowObservable::Event(elementType).RaiseOnActive();
    if (activeData.has_value()) FlowObservable::Event(elementType).RaiseOnActiveWithData(activeData);
}

Task<> AddCommand::Execute() {
    const Ref<SceneObject> root = element->runtimeInstance;
    // No root yet, but the reference is in use already, so a second load is not started.
    if (!root && element->reference.IsHeld()) {
        ErrorHandle::LogWarning("Reference isValid: " + elementType.Name());
        OnLoadResult(nullptr);
    } else if (!root) {
        co_await Load();
    } else if (isPreload) {
        OnLoadResult(nullptr);
    } else if (!root->IsActive()) {
        ActiveElement();
    } else if (element->canReActive) {
        ReActiveElement();
    } else {
        ErrorHandle::LogWarning("Element already exists, to re active please adjust in manager editor");
        OnLoadResult(nullptr);
    }
}

void AddCommand::OnError(const std::exception& exception) {
    ErrorHandle::LogException(exception, "Add Command Error: " + elementType.Name());
    OnLoadResult(nullptr);
    if (activeHandle) activeHandle->Report(ActiveHandleStatus::Failed);
}

Task<> AddCommand::Load() {
    co_await ShowOverlay();
    // Only scenes are held back; other content is activated by the load even if a handle exists.
    const bool isDeferred = activeHandle && element->reference.isScene;
    const Ref<SceneObject> root = co_await element->reference.LoadObjectHandle(
        RoutemarkRuntimeController::InstanceElementContainer(elementType.IsUI()), element->releaseMode,
        !isDeferred);
    if (isDeferred) co_await ActivateWhenAsked(root->SceneRoot());

    element->runtimeInstance = root;
    if (isPreload) {
        // Left hidden and unregistered. A later add finds this inactive root and goes straight to
        // ActiveElement.
        root->SetActive(false);
        OnLoadResult(root);
    } else {
        ActiveElement();
    }
}

Task<> AddCommand::ShowOverlay() {
    const auto overlay = loadingId >= 0 ? LoadingController::LoadingOn(loadingId) : nullptr;
    if (!overlay) co_return;
    // Remembered so that OnLoadResult switches off only an overlay that this command has switched
    // on.
    isLoadingOn = true;
    // Shared with the callback, so the flag stays valid even if the overlay calls after this
    // coroutine has gone.
    const auto isShown = std::make_shared<bool>(false);
    overlay->OnCompleted([isShown] { *isShown = true; });
    co_await Until([&] { return *isShown; });
}

Task<> AddCommand::ActivateWhenAsked(Ref<SceneObject> scene) {
    activeHandle->Report(ActiveHandleStatus::Succeeded);
    co_await Until([this] { return activeHandle->isActivationAsked; });
    // Runs between load and activation; LoadCommand clears away the old UI here, so a failed load
    // leaves that UI in place.
    co_await BeforeSceneActivation();
    co_await Shared<AssetStore>().ActivateScene(scene);
    // The event is emptied before it is raised, so its handlers cannot be called a second time.
    Guarded([&] { std::exchange(activeHandle->OnCompleted, {}).Raise(scene); });
}

void AddCommand::ActiveElement() {
    element->runtimeInstance->SetActive(true);
    Register();
    callbackOnRelease = true;
    Release();
}

void AddCommand::ReActiveElement() {
    FlowObservable::Event(elementType).RaiseOnRelease(true);
    element->runtimeInstance->SetActive(false);
    // A UI element moves to the top of the stack with a new sorting order; for others this does
    // nothing and they stay listed.
    Relist();
    element->runtimeInstance->SetActive(true);
    callbackOnRelease = true;
    Release();
}

void AddCommand::OnLoadResult(Ref<SceneObject> root) {
    // The callback runs while the overlay still covers the screen.
    if (onCompleted) Guarded([&] { onCompleted(root); });
    if (isLoadingOn) LoadingController::LoadingOff(loadingId);
    Release();
}

void AddRoutemarkCommand::Register() {
    Shared<ElementsRuntimeManager>().AddElement(*element);
}

void AddUICommand::Register() {
    Shared<UIElementsRuntimeManager>().AddUserInterfaceElement(*element.As<UIFlowElement>());
}

void AddUICommand::Relist() {
    Shared<UIElementsRuntimeManager>().RemoveElement(*element);
    Register();
}

LoadCommand::LoadCommand(ElementType elementType) : AddUICommand(elementType) {
    // The base version is named on purpose. The override would turn autoActive off and return a
    // handle that does not exist yet.
    AddCommand::GetActiveHandle()->OnLoadResult.Subscribe(*this, [this] {
        // Read when the load ends, so the caller can take over activation until then. After a
        // failure ActiveScene just returns false.
        if (autoActive) activeHandle->ActiveScene();
    });
}

std::shared_ptr<ReferenceActiveHandle> LoadCommand::GetActiveHandle() {
    autoActive = false;
    return activeHandle;
}

Task<> LoadCommand::BeforeSceneActivation() {
    return Shared<UIElementsRuntimeManager>().ReleaseAllElement();
}

}  // namespace mm
