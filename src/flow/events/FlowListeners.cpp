/*
 * Subscribes to the element's hub on enabling and raises its own matching events; the UI ones are
 * skipped for other elements, for which UIEvent would throw.
 */
#include "flow/events/FlowListeners.h"

namespace mm {

void FlowEventListener::OnEnable() {
    ElementCallbackEvent& hub = FlowObservable::Event(element);
    Relay(hub.OnActive, onActive);
    Relay(hub.OnActiveWithData, onActiveWithData);
    Relay(hub.OnRelease, onRelease);
    if (!element.IsUI()) return;

    UIElementCallbackEvent& uiHub = FlowObservable::UIEvent(element);
    Relay(uiHub.OnShowCompleted, onShowCompleted);
    Relay(uiHub.OnKeyBack, onKeyBack);
    Relay(uiHub.OnReFocus, onReFocus);
}

}  // namespace mm
