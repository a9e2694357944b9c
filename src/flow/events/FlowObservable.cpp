/*
 * Finds or makes the hub of an element class in one shared list and raises events on it. The
 * RaiseOn methods all go through Raise, which calls the event's subscribers, then the registered
 * listeners, and turns an exception into a log entry and a false result. Events without a listener
 * method pass null for it and reach subscribers alone.
 */
#include "flow/events/FlowObservable.h"

#include "engine/core/Shared.h"
#include "flow/ErrorHandle.h"

namespace mm {
namespace {

struct Hubs {
    // Hubs are held by pointer, so a reference given out by Event stays valid when the vector
    // grows, until the hub is dropped.
    std::vector<std::pair<ElementType, std::shared_ptr<ElementCallbackEvent>>> all;
};

}  // namespace

template <class... Args>
bool ElementCallbackEvent::Raise(std::string_view name, const Event<Args...>& event,
                                 std::type_identity_t<void (IFlowListener::*)(Args...)> method,
                                 std::type_identity_t<Args>... args) {
    // Whoever is called may drop this hub.
    const auto keptAlive = weak_from_this().lock();
    try {
        event.Raise(args...);
        // Over a copy, since a listener may join or leave; one that has left is not called.
        for (const Ref<IFlowListener>& listener : std::vector(listeners))
            if (method && listener && std::ranges::count(listeners, listener) > 0)
                (*listener.*method)(args...);
        return true;
    } catch (const std::exception& exception) {
        // Names everyone who was registered when the exception was caught, not just the one who
        // threw.
        std::string text = fmt::format("{}:\n", name);
        for (const auto& subscriber : event.Listeners())
            text += fmt::format("Delegates: {0}/{1}\n", name, TypeName(*subscriber.ownerType));
        for (const Ref<IFlowListener>& listener : listeners)
            if (const IFlowListener* alive = listener.Get())
                text += fmt::format("Listener: {0}", TypeName(typeid(*alive)));
        ErrorHandle::LogException(exception, text);
        return false;
    }
}

// Takes out one entry at most: a listener registered twice is still called once, and an unknown
// one changes nothing.
void ElementCallbackEvent::UnregisterListener(Ref<IFlowListener> listener) {
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
        listeners.erase(found);
}

void ElementCallbackEvent::RaiseOnActive() {
    Raise("OnActive", OnActive, &IFlowListener::OnActive);
}

void ElementCallbackEvent::RaiseOnActiveWithData(const std::any& payload) {
    Raise("OnActiveWithData", OnActiveWithData, &IFlowListener::OnActiveWithData, payload);
}

void ElementCallbackEvent::RaiseOnRelease(bool isReleaseImmediately) {
    Raise("OnRelease", OnRelease, &IFlowListener::OnRelease, isReleaseImmediately);
}

void UIElementCallbackEvent::RaiseOnShowCompleted() {
    Raise("OnShowCompleted", OnShowCompleted, nullptr);
}

bool UIElementCallbackEvent::RaiseOnHide(Ref<ICommandReleaseHandle> handle) {
    // An event without subscribers would make Raise return true, so that case is tested first.
    // False thus means that nobody subscribed or that someone threw, and the caller cannot count
    // on Next being called.
    return OnHide.HasListeners() && Raise("OnHide", OnHide, nullptr, handle);
}

void UIElementCallbackEvent::RaiseOnKeyBack() {
    Raise("OnKeyBack", OnKeyBack, &IFlowListener::OnKeyBack);
}

void UIElementCallbackEvent::RaiseOnReFocus() {
    Raise("OnReFocus", OnReFocus, &IFlowListener::OnReFocus);
}

ElementCallbackEvent& FlowObservable::Event(ElementType type) {
    auto& hubs = Shared<Hubs>().all;
    for (const auto& [owner, hub] : hubs)
        if (owner == type) return *hub;
    auto hub =
        type.IsUI() ? std::make_shared<UIElementCallbackEvent>() : std::make_shared<ElementCallbackEvent>();
    return *hubs.emplace_back(type, std::move(hub)).second;
}

UIElementCallbackEvent& FlowObservable::UIEvent(ElementType type) {
    if (!type.IsUI()) throw std::logic_error(type.Name() + " is not a UI element");
    // The cast relies on Event having made the UI kind of hub for a type whose IsUI is true.
    return static_cast<UIElementCallbackEvent&>(Event(type));
}

bool FlowObservable::ReleaseEvent(ElementType type) {
    // A hub dropped during its own raise lives until that raise returns, because Raise holds a
    // pointer to it. The next request makes a new, empty hub.
    return std::erase_if(Shared<Hubs>().all, [&](const auto& entry) { return entry.first == type; }) > 0;
}

}  // namespace mm
