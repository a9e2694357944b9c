#pragma once

#include "engine/scene/Component.h"
#include "flow/events/FlowObservable.h"

namespace mm {

// A component that can be registered with a hub and overrides only what it cares for.
class FlowListenerBehaviour : public Component, public IFlowListener {
public:
    void OnActive() override {}
    void OnActiveWithData(const std::any& /*payload*/) override {}
    void OnRelease(bool /*isReleaseImmediately*/) override {}
    void OnKeyBack() override {}
    void OnReFocus() override {}
};

// Passes an element's events on, while it is enabled, to whatever a builder has wired to it.
class FlowEventListener final : public Component {
public:
    ElementType element;

    Event<> onActive;
    Event<const std::any&> onActiveWithData;
    Event<bool> onRelease;
    // For a UI element.
    Event<> onShowCompleted;
    Event<> onKeyBack;
    Event<> onReFocus;

private:
    void OnEnable() override;

    template <class... Args>
    void Relay(Event<Args...>& from, const Event<Args...>& to) {
        Listen(from, *this, [&to](Args... args) { to.Raise(args...); });
    }
};

}  // namespace mm
