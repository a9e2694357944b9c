#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ExImage.h"

namespace mm {

// A line of the gear popup that tells of one effect, and is dim while the piece does not have it.
class GearPropertiesInfoToggle final : public Component {
public:
    Ref<Label> text;
    Ref<Image> activeBackground;
    Ref<CanvasGroup> contentGroup;
    // Optional.
    Ref<ExToggleImage> toggleImage;

    void SetText(std::string_view value) { text->SetText(value); }
    void SetActive(bool isActive) {
        activeBackground->SetEnabled(isActive);
        contentGroup->alpha = isActive ? 1 : kDimAlpha;
        if (toggleImage) toggleImage->IsOn(isActive);
    }

private:
    static constexpr float kDimAlpha = 0.3f;
};

}  // namespace mm
