/*
 * Takes a view's canvas through the life of its element: enabling hides it and subscribes to the
 * element's events, activation shows it and lays it out, and disabling unsubscribes. The layout
 * draws on the element's sorting order, the screen's safe area and the banner's height, and a
 * banner update redoes only the last of these. Animated views add a handshake, in which the
 * release handle is kept from the request to hide until the hide has completed.
 */
#include "flow/views/RoutemarkUICanvas.h"

#include "engine/device/Devices.h"
#include "engine/ui/Canvas.h"
#include "flow/GameCommand.h"
#include "flow/elements/ActiveElements.h"
#include "flow/views/FlowBannerController.h"

namespace mm {

Canvas& RoutemarkUICanvas::GetCanvas() const {
    return canvas ? *canvas : Node().Get<Canvas>();
}

void RoutemarkUICanvas::ReleaseCanvas() {
    GameCommand::Release(element).Build();
}

void RoutemarkUICanvas::OnActive() {
    GetCanvas().SetEnabled(true);
    SetUpCanvas();
}

void RoutemarkUICanvas::OnEnable() {
    GetCanvas().SetEnabled(false);
    delegates = FlowObservable::UIEvent(element);
    delegates->RegisterListener(this);
    Listen(Shared<FlowBannerController>().OnBannerUpdate, *this, &RoutemarkUICanvas::OnBannerUpdate);
}

void RoutemarkUICanvas::OnDisable() {
    if (delegates) delegates->UnregisterListener(this);
}

void RoutemarkUICanvas::SetUpCanvas() {
    GetCanvas().sortingOrder = offsetCanvasGroup + CurrentSortingOrder();
    if (safeView) SafeArea::ApplySafeArea(*safeView, Screen().SafeArea(), safeAreaIgnore);
    OnBannerUpdate(Shared<FlowBannerController>().CurrentBannerHeight());
}

void RoutemarkUICanvas::OnBannerUpdate(int height) {
    if (!safeView) return;
    GetCanvas().FitToScreen();
    // The banner's height is in screen pixels but the offset is in canvas units, so it is carried
    // over as a share: 117 of 1170 pixels is 0.1, which lifts the bottom of a canvas 1920 units
    // high by 192.
    const float share = static_cast<float>(height) / static_cast<float>(Screen().Size().y);
    safeView->SetOffsetMin({0, share * GetCanvas().Rect().Size().y});
}

void RoutemarkUICanvas::HandleCanvasScale() {
    CanvasScaler* scaler = GetCanvas().Node().Find<CanvasScaler>();
    if (!scaler) return;
    const vec2 screen = Screen().Size();
    const vec2 reference = scaler->referenceResolution;
    // A screen slimmer than the reference gets 0, any other gets 1. With a reference of 1080 by
    // 1920 (0.5625), a screen of 540 by 1170 (0.46) gets 0.
    scaler->matchWidthOrHeight = screen.x / screen.y < reference.x / reference.y ? 0 : 1;
}

int RoutemarkUICanvas::CurrentSortingOrder() const {
    const UIFlowElement* shown = Shared<UIElementsRuntimeManager>().GetElement(element);
    return shown ? shown->currentSortingOrder : 0;
}

void ShowHideHandshake::BeginHide(Ref<ICommandReleaseHandle> handle) {
    releaseHandle = handle;
    OnHide();
}

void ShowHideHandshake::OnHideCompleted() {
    // The handle is taken out before it is used, so a second completion, such as the one from
    // OnDisable after a finished animation, finds null and does nothing.
    if (const auto handle = std::exchange(releaseHandle, nullptr)) handle->Next();
}

void RoutemarkUICanvasWithAnimation::OnActive() {
    RoutemarkUICanvas::OnActive();
    OnShow();
}

void RoutemarkUICanvasWithAnimation::OnEnable() {
    RoutemarkUICanvas::OnEnable();
    Listen(FlowObservable::UIEvent(element).OnHide, *this,
           [this](Ref<ICommandReleaseHandle> handle) { BeginHide(handle); });
}

void RoutemarkUICanvasWithAnimation::OnDisable() {
    RoutemarkUICanvas::OnDisable();
    OnHideCompleted();
}

void RoutemarkUICanvasWithAnimation::OnShowCompleted() {
    FlowObservable::UIEvent(element).RaiseOnShowCompleted();
}

void RoutemarkUICanvasOnKeyBack::OnKeyBack() {
    if (useDefaultKeyBack) ReleaseCanvas();
    onKeyBack.Raise();
}

void RoutemarkUICanvasCallbackEvent::SetUpCanvas() {
    RoutemarkUICanvasOnKeyBack::SetUpCanvas();
    onCanvasUpdate.Raise(CurrentSortingOrder());
}

}  // namespace mm
