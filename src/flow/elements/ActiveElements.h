#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Shared.h"
#include "flow/elements/RoutemarkElement.h"

namespace mm {

// Elements that are shown, in the order of their activation.
template <class Element>
class ActiveElements : public Object {
public:
    const std::vector<Ref<Element>>& Elements() const { return elements; }

    // The newest of exactly that class, or null.
    Element* GetElement(ElementType type) const {
        const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                        [&](const Ref<Element>& element) { return element->Type() == type; });
        return found == elements.rend() ? nullptr : found->Get();
    }

    void RemoveElement(const RoutemarkElement& element) {
        const auto found = std::find_if(elements.begin(), elements.end(),
                                        [&](const Ref<Element>& listed) { return listed.Get() == &element; });
        if (found != elements.end()) elements.erase(found);
    }

protected:
    std::vector<Ref<Element>> elements;
};

// The shown elements that are no part of the UI stack. Reach it with Shared.
class ElementsRuntimeManager final : public ActiveElements<RoutemarkElement> {
public:
    void AddElement(RoutemarkElement& element) { elements.emplace_back(element); }
};

// The UI stack, whose last entry is its top. Reach it with Shared.
class UIElementsRuntimeManager final : public ActiveElements<UIFlowElement> {
public:
    // The order that the next element gets.
    int GetSortingOrder() const;
    void AddUserInterfaceElement(UIFlowElement& element);
    std::optional<ElementType> GetTopElement() const;

    void OnKeyBack() const;
    // From the top down, with no hide animation, and drops no hub.
    Task<> ReleaseAllElement();
};

// Questions about the UI stack.
namespace FlowInfo {

int CurrentCanvasCount();

template <class T>
bool IsTopCanvas() {
    return Shared<UIElementsRuntimeManager>().GetTopElement() == TypeOf<T>();
}

// Both look again every `delayFrame` frames.
template <class T>
Task<> IEWaitingTopCanvasIs(int delayFrame) {
    while (!IsTopCanvas<T>())
        co_await Frames(std::max(1, delayFrame));
}
Task<> IEWaitingTargetTotalCanvas(int totalCanvas, int delayFrame);

}  // namespace FlowInfo
}  // namespace mm
