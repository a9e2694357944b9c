/*
 * Opens and closes a panel through its tween players. A close only starts a player; the object is
 * deactivated when that player arrives, through the subscriptions made in OnCreate.
 */
#include "toolkit/widgets/UIElement.h"

namespace mm {

void UIElement::show(bool imediately) {
    isActive = true;
    Node().SetActive(true);
    // A close that is still running would take the panel away again.
    if (tweenClose) tweenClose->RestartAndDisable();
    if (!localTweenShow) return;
    localTweenShow->ForcePlay();
    if (imediately) localTweenShow->Sample(1);
}

void UIElement::Close() {
    isActive = false;
    // Nothing is left to animate on a hidden panel, but isActive has already been cleared.
    if (!Node().IsActive()) return;
    if (tweenClose)
        tweenClose->ForcePlay();
    else if (localTweenShow)
        localTweenShow->ForcePlayBackward();
    else
        Deactivate();
}

void UIElement::close(bool imediately) {
    if (!imediately) return;
    isActive = false;
    if (const Ref<TweenPlayer> player = tweenClose ? tweenClose : localTweenShow) {
        player->Stop();
        // A close ends at 1 on its own player, but at 0 on the show player, which runs backward.
        player->Sample(tweenClose ? 1 : 0);
        (tweenClose ? player->onForwardArrived : player->onBackArrived).Raise();
    }
    // Without a player, this is the only step that hides the panel.
    Deactivate();
}

void UIElement::OnBack() {
    if (RegisterOnBack) Close();
}

void UIElement::OnCreate() {
    if (localTweenShow) localTweenShow->onBackArrived.Subscribe(*this, &UIElement::Deactivate);
    if (tweenClose) tweenClose->onForwardArrived.Subscribe(*this, &UIElement::Deactivate);
}

}  // namespace mm
