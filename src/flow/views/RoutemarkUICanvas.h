#pragma once

#include "flow/events/FlowListeners.h"
#include "flow/views/SafeArea.h"

namespace mm {

class Canvas;

// The base of every screen and popup. Its canvas stays hidden until its element is activated; then it is
// sorted above the views below it, fitted to the safe area and lifted above the banner.
// A view that overrides OnCreate, OnEnable, OnDisable or OnActive calls the base's.
class RoutemarkUICanvas : public FlowListenerBehaviour {
public:
    ElementType element;
    // The one on the view's own object, unless set.
    Ref<Canvas> canvas;
    // Added to the element's sorting order.
    int offsetCanvasGroup = 0;
    Ref<RectTransform> safeView;
    SafeAreaIgnore safeAreaIgnore = SafeAreaIgnore::NONE;

    Canvas& GetCanvas() const;
    // Releases the view's own element.
    void ReleaseCanvas();

    void OnActive() override;
    void OnKeyBack() override { ReleaseCanvas(); }

protected:
    void OnCreate() override { HandleCanvasScale(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetUpCanvas();
    virtual void OnBannerUpdate(int height);
    virtual void HandleCanvasScale();

    int CurrentSortingOrder() const;

private:
    Ref<UIElementCallbackEvent> delegates;
};

// The hide handshake, for whoever animates a UI element: its release waits for OnHideCompleted.
class ShowHideHandshake {
protected:
    ~ShowHideHandshake() = default;

    virtual void OnShow() = 0;
    // Must end with OnHideCompleted.
    virtual void OnHide() = 0;

    void BeginHide(Ref<ICommandReleaseHandle> handle);
    void OnHideCompleted();

private:
    Ref<ICommandReleaseHandle> releaseHandle;
};

// A view that plays its own show and hide. Being disabled completes a hide.
class RoutemarkUICanvasWithAnimation : public RoutemarkUICanvas, protected ShowHideHandshake {
public:
    void OnActive() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowCompleted();
};

// A view whose answer to the back key is wired by its builder.
class RoutemarkUICanvasOnKeyBack : public RoutemarkUICanvas {
public:
    Event<> onKeyBack;
    bool useDefaultKeyBack = false;

    void OnKeyBack() override;
};

// Also tells its element's sorting order at each activation.
class RoutemarkUICanvasCallbackEvent : public RoutemarkUICanvasOnKeyBack {
public:
    Event<int> onCanvasUpdate;

protected:
    void SetUpCanvas() override;
};

}  // namespace mm
