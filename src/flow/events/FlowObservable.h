#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "flow/elements/RoutemarkElement.h"

namespace mm {

// Hears what happens to one element, after the subscribers of its hub.
class IFlowListener {
public:
    virtual ~IFlowListener() = default;

    virtual void OnActive() = 0;
    // Follows OnActive when the element was added with a payload.
    virtual void OnActiveWithData(const std::any& payload) = 0;
    virtual void OnRelease(bool isReleaseImmediately) = 0;
    virtual void OnKeyBack() = 0;
    // The element is on top again.
    virtual void OnReFocus() = 0;
};

// Lets a release that waits for a hide animation go on.
class ICommandReleaseHandle {
public:
    virtual ~ICommandReleaseHandle() = default;
    virtual void Next() = 0;
};

// The hub of an element. Whoever throws in a raise ends that raise; it is logged and goes no further.
class ElementCallbackEvent : public Object, public std::enable_shared_from_this<ElementCallbackEvent> {
public:
    Event<> OnActive;
    Event<const std::any&> OnActiveWithData;
    Event<bool> OnRelease;

    void RegisterListener(Ref<IFlowListener> listener) { listeners.push_back(listener); }
    void UnregisterListener(Ref<IFlowListener> listener);

    void RaiseOnActive();
    void RaiseOnActiveWithData(const std::any& payload);
    void RaiseOnRelease(bool isReleaseImmediately);

protected:
    // Calls the subscribers, then `method` of the listeners if there is one. Returns whether none threw.
    template <class... Args>
    bool Raise(std::string_view name, const Event<Args...>& event,
               std::type_identity_t<void (IFlowListener::*)(Args...)> method,
               std::type_identity_t<Args>... args);

private:
    std::vector<Ref<IFlowListener>> listeners;
};

// The hub of a UI element.
class UIElementCallbackEvent final : public ElementCallbackEvent {
public:
    Event<> OnShowCompleted;
    // Its one subscriber must end its animation by calling Next.
    Event<Ref<ICommandReleaseHandle>> OnHide;
    Event<> OnKeyBack;
    Event<> OnReFocus;

    void RaiseOnShowCompleted();
    // Whether a subscriber has taken the handle.
    bool RaiseOnHide(Ref<ICommandReleaseHandle> handle);
    void RaiseOnKeyBack();
    void RaiseOnReFocus();
};

// The hubs, one for each element class, made at the first request.
struct FlowObservable {
    static ElementCallbackEvent& Event(ElementType type);
    static UIElementCallbackEvent& UIEvent(ElementType type);
    // Drops the hub with all who listen to it. Returns whether there was one.
    static bool ReleaseEvent(ElementType type);

    template <class T>
    static ElementCallbackEvent& Event() {
        return Event(TypeOf<T>());
    }
    template <std::derived_from<UIFlowElement> T>
    static UIElementCallbackEvent& UIEvent() {
        return UIEvent(TypeOf<T>());
    }
};

// The payload of element T. One of another type, or none, throws std::bad_any_cast.
template <class T>
const typename T::Payload& Convert(const std::any& payload) {
    return std::any_cast<const typename T::Payload&>(payload);
}

}  // namespace mm
