#pragma once

#include "engine/ui/Label.h"
#include "flow/views/RoutemarkUICanvas.h"

namespace mm {

// The settings popup. Its sound switches look after themselves.
class PopupSettingView final : public RoutemarkUICanvas {
public:
    Ref<Label> version;
    // Raised at the tenth quick tap in a row on the hidden spot.
    Event<> onDeveloperKnock;

    void OnActive() override;
    void OnClickQuitGame();
    void OnClickEditor();

private:
    int countTap = 0;
    double timeTap = 0;
};

// The template of PopupSettingElement.
void BuildPopupSetting(SceneObject& root);

}  // namespace mm
