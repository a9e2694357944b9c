#pragma once

#include "battle/match/IGetPauseInfo.h"
#include "flow/views/RoutemarkUICanvas.h"

namespace mm {

// Shows while time stands still. Closing it resumes the battle.
class PopupPauseView final : public RoutemarkUICanvas {
public:
    void OnActiveWithData(const std::any& payload) override;
    // Gives the chapter up, without rewards.
    void LeaveLevel();

private:
    Ref<IGetPauseInfo> getInfo;
};

void BuildPopupPause(SceneObject& root);

}  // namespace mm
