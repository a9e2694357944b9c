#pragma once

#include <string_view>

#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace mm {

// The guide who comes in from the left and types a tutorial step's text into a speech bubble.
class Narrator final : public Component {
public:
    // Stops all touches until the text is whole.
    Ref<Image> raycastTarget;
    float delayOffset = 0.05f;

    Ref<RectTransform> avatarRect;
    // The avatar's anchor when it has come in.
    vec2 targetAvatarRect{0.17f, 0.6f};
    Ease easeAvatarMove = Ease::OutBack;
    float avatarMoveDuration = 0.3f;

    Ref<RectTransform> contentRect;
    vec3 startContentScale{0, 0, 1};
    // The bubble opens into its mirror image, which stands above its pivot.
    static constexpr vec3 kOpenScale{1, -1, 1};
    Ease easeContentScale = Ease::OutBack;
    float contentScaleDuration = 0.2f;

    Ref<Label> contentText;
    // How much higher the bubble is than its text.
    float textOffset = 100;
    Ease easeTextShow = Ease::Linear;
    float showTextDuration = 0.5f;

    void OpenNarrator(std::string_view text, float delay);
    void CloseNarrator() { Node().SetActive(false); }
    // Skips to the end.
    void OnClick();

private:
    void OnDisable() override;
};

}  // namespace mm
