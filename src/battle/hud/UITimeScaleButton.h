#pragma once

#include "engine/ui/Label.h"
#include "toolkit/widgets/ExButton.h"

namespace mm {

// Offers a window of double battle speed, free the first time and then for an ad, and counts it down.
class UITimeScaleButton final : public ExButton {
public:
    Ref<Label> text;

    void OnClickAds();

private:
    void OnEnable() override;
    void Update() override;

    void SetUp();
    void SetUpTime(float time);
    void StartWindow();
};

}  // namespace mm
