#pragma once

#include "engine/ui/Label.h"
#include "flow/views/RoutemarkUICanvas.h"

namespace mm {

// The settings popup. Its sound switches look after themselves.
class PopupSettingView final : public RoutemarkUICanvas {
public:
    Ref<Label> version;

    void OnActive() override;
    void OnClickQuitGame();
    // The tenth quick tap in a row asks for the developer access code.
    void OnClickEditor();

private:
    int countTap = 0;
    double timeTap = 0;
};

void BuildPopupSetting(SceneObject& root);

}  // namespace mm
