#pragma once

#include "engine/tween/TweenPlayer.h"

namespace mm {

// A panel that appears and goes with tween players, and is inactive once it has gone.
class UIElement : public Component {
public:
    // Both optional, and set before the object is first active. Without a close player, the show runs
    // backward.
    Ref<TweenPlayer> localTweenShow;
    Ref<TweenPlayer> tweenClose;
    // When it is enabled and when it is disabled.
    Event<> onShowEvent;
    Event<> onHideEvent;
    // Whether the back key closes it.
    bool RegisterOnBack = false;
    int indexLayer = 0;

    // True from a show to the start of a close.
    bool IsActive() const { return isActive; }

    void Show() { show(false); }
    void show(bool imediately);
    void Close();
    // Does nothing unless `imediately`.
    void close(bool imediately);
    void ShowBool(bool active) { active ? Show() : Close(); }
    void showRelative() { Show(); }
    void hideRelative() {}

    void OnBack();
    bool BlockHere() const { return RegisterOnBack; }
    int GetIndex() const { return indexLayer; }

protected:
    void OnCreate() override;
    void OnEnable() override { onShowEvent.Raise(); }
    void OnDisable() override { onHideEvent.Raise(); }

private:
    void Deactivate() { Node().SetActive(false); }

    bool isActive = false;
};

}  // namespace mm
