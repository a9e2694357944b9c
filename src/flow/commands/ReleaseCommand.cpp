/*
 * Takes a shown element off the screen: finds it among the listed ones, lets it hide, raises its
 * release event, then deactivates or unloads it. OnLoadResult reports the outcome and, on success,
 * unlists the element; the remaining events follow when the command is retired.
 */
#include "flow/commands/ReleaseCommand.h"

#include "flow/ErrorHandle.h"
#include "flow/elements/ActiveElements.h"

namespace mm {

void ReleaseCommand::PreUpdate() {
    element = FindShown();
    if (element) return;
    ErrorHandle::LogWarning("Element type " + elementType.Name() + " is not exits in pool");
    // Leaves callbackOnRelease false, so OnRelease does not touch the null element.
    OnLoadResult(false);
}

void ReleaseCommand::OnRelease() {
    if (callbackOnRelease && element->releaseMode == ElementReleaseMode::RELEASE_ON_CLOSE_INCLUDE_CALLBACK)
        FlowObservable::ReleaseEvent(elementType);
}

Task<> ReleaseCommand::Execute() {
    if (!ignoreAnimationHide) co_await Hide();
    FlowObservable::Event(elementType).RaiseOnRelease(false);
    // In this mode the instance is kept, so a later add can show it without loading.
    if (element->releaseMode == ElementReleaseMode::NONE_RELEASE) {
        element->runtimeInstance->SetActive(false);
        OnLoadResult(true);
        co_return;
    }
    const bool isSuccess = co_await element->reference.ReleaseHandleInstance(element->runtimeInstance);
    // Cleared only on success; after a failed unload the element keeps its instance and stays
    // listed.
    if (isSuccess) element->runtimeInstance = nullptr;
    OnLoadResult(isSuccess);
}

void ReleaseCommand::OnError(const std::exception& exception) {
    ErrorHandle::LogException(exception, "Release Command Error: " + elementType.Name());
    OnLoadResult(false);
}

void ReleaseCommand::OnLoadResult(bool canRelease) {
    // Called before Unregister, so the callback still finds the element listed.
    if (onCompleted) Guarded([&] { onCompleted(canRelease); });
    callbackOnRelease = canRelease;
    if (canRelease) Unregister();
    Release();
}

RoutemarkElement* ReleaseElementCommand::FindShown() const {
    return Shared<ElementsRuntimeManager>().GetElement(elementType);
}

void ReleaseElementCommand::Unregister() {
    Shared<ElementsRuntimeManager>().RemoveElement(*element);
}

void ReleaseUIElementCommand::OnRelease() {
    ReleaseCommand::OnRelease();
    // The released element has left the stack by now, so this is the one that remains on top, or
    // none.
    const auto top = Shared<UIElementsRuntimeManager>().GetTopElement();
    if (callbackOnRelease && top) FlowObservable::UIEvent(*top).RaiseOnReFocus();
}

RoutemarkElement* ReleaseUIElementCommand::FindShown() const {
    return Shared<UIElementsRuntimeManager>().GetElement(elementType);
}

void ReleaseUIElementCommand::Unregister() {
    Shared<UIElementsRuntimeManager>().RemoveElement(*element);
}

Task<> ReleaseUIElementCommand::Hide() {
    // When the event returns true, only a call of Next ends this wait, and until then no other
    // command runs.
    if (FlowObservable::UIEvent(elementType).RaiseOnHide(this)) co_await Until([this] { return isHidden; });
}

}  // namespace mm
