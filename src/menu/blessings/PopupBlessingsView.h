#pragma once

#include <array>

#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "model/save/RPGData.h"

namespace mm {

// One blessing in the popup: the ad that starts it, or the time that it has left.
class PopupBlessingsButton final : public Component {
public:
    static constexpr int kMinutes = 20;

    BlessingData::Kind blessingIndex = BlessingData::kCoins;
    Ref<SceneObject> activeView;
    Ref<SceneObject> adsButton;
    Ref<Label> timeText;
    // Raised when an ad has started the blessing.
    Event<> onBlessed;

    void LoadView();
    void OnClickAds();

private:
    void OnDisable() override { countdown.Cancel(); }
    void Bless();

    Task<> countdown;
};

// The popup in which blessings are earned.
class PopupBlessingsView final : public RoutemarkUICanvas {
public:
    std::array<Ref<PopupBlessingsButton>, BlessingData::kCount> buttons;

    void OnActiveWithData(const std::any& payload) override;
    void OnReFocus() override { LoadView(); }
    void OnRelease(bool isReleaseImmediately) override;

private:
    void LoadView();

    // The menu's button, hidden meanwhile.
    Ref<SceneObject> buttonObject;
};

void BuildPopupBlessings(SceneObject& root);

}  // namespace mm
