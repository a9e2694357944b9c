/*
 * Keeps the stack of shown UI elements, with the topmost at the back. Sorting orders, the back key
 * and the focus all follow from that last entry, so the order of the list must match the order on
 * the screen.
 */
#include "flow/elements/ActiveElements.h"

#include "flow/RoutemarkRuntimeController.h"
#include "flow/events/FlowObservable.h"

namespace mm {

int UIElementsRuntimeManager::GetSortingOrder() const {
    if (elements.empty()) return 0;
    // Builds on the top element's order, not on the count. With an offset of 10 and orders 0, 10,
    // 20, removing the middle one leaves 0 and 20, and the next gets 30; counting would give 20
    // twice.
    return elements.back()->currentSortingOrder + RoutemarkRuntimeController::Manager().sortingOrderOffset;
}

void UIElementsRuntimeManager::AddUserInterfaceElement(UIFlowElement& element) {
    // Must come before the append, or the element would be measured against itself.
    element.currentSortingOrder = GetSortingOrder();
    elements.emplace_back(element);
}

std::optional<ElementType> UIElementsRuntimeManager::GetTopElement() const {
    return elements.empty() ? std::nullopt : std::optional(elements.back()->Type());
}

void UIElementsRuntimeManager::OnKeyBack() const {
    if (const auto top = GetTopElement()) FlowObservable::UIEvent(*top).RaiseOnKeyBack();
}

Task<> UIElementsRuntimeManager::ReleaseAllElement() {
    std::vector<Task<bool>> unloads;
    while (!elements.empty()) {
        UIFlowElement& top = *elements.back();
        FlowObservable::Event(top.Type()).RaiseOnRelease(true);
        elements.pop_back();
        if (top.releaseMode != ElementReleaseMode::NONE_RELEASE)
            unloads.push_back(
                top.reference.ReleaseHandleInstance(std::exchange(top.runtimeInstance, nullptr)));
        else if (top.runtimeInstance)
            top.runtimeInstance->SetActive(false);
    }
    // The unloads are gathered first and awaited together, when the stack is already empty.
    co_await WhenAll(std::move(unloads));
}

int FlowInfo::CurrentCanvasCount() {
    return static_cast<int>(Shared<UIElementsRuntimeManager>().Elements().size());
}

Task<> FlowInfo::IEWaitingTargetTotalCanvas(int totalCanvas, int delayFrame) {
    // At least one frame passes between checks, as a delayFrame of 0 counts as 1.
    while (CurrentCanvasCount() != totalCanvas)
        co_await Frames(std::max(1, delayFrame));
}

}  // namespace mm
