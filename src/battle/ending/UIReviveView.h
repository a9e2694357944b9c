#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "model/Elements.h"

namespace mm {

// Offers the fallen hero another life for an ad, and gives up when its countdown has run out.
class UIReviveView final : public RoutemarkUICanvas {
public:
    Ref<Label> countDownText;
    // Filled by the share of the time that is left.
    Ref<Image> fillImage;

    void OnClickRevive();
    void OnClickLeave();

    void OnActiveWithData(const std::any& payload) override;
    void OnKeyBack() override {}

private:
    Task<> CountDown();
    void ShowTime(float seconds);
    // Only the first answer counts.
    void Answer(bool isRevived);

    std::optional<PopupReviveElement::ActiveData> activeData;
    Task<> countDown;
};

void BuildReviveView(SceneObject& root);

}  // namespace mm
