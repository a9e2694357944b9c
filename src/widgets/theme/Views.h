#pragma once

#include "flow/views/RoutemarkUIAnimation.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "widgets/theme/Theme.h"

namespace mm::theme {

// Makes `root`, which must still be inactive, the screen of an element: canvas, scaler, safe view and the
// view itself. Children go into the safe view.
//
//     auto view = theme::View<PopupPauseView, PopupPauseElement>(root);
//     auto panel = theme::Popup(view, "Paused").OnClose(*view, &PopupPauseView::ReleaseCanvas);
//     theme::PopIn(*view, panel.Node());
template <std::derived_from<RoutemarkUICanvas> T, std::derived_from<UIFlowElement> Element>
Piece<T> View(SceneObject& root) {
    SceneObject& safeView = ScreenCanvas(root);
    T& view = root.Add<T>();
    view.element = TypeOf<Element>();
    view.safeView = safeView.Rect();
    return {view, root, safeView};
}

// For a view without an animation of its own: `panel` bounces in, also while the game is paused.
inline BubbleUIAnimation& PopIn(RoutemarkUICanvas& view, SceneObject& panel) {
    auto& animation = view.Node().Add<BubbleUIAnimation>();
    animation.element = view.element;
    animation.view = panel;
    animation.ignoreTimeScale = true;
    return animation;
}

}  // namespace mm::theme
