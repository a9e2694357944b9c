/*
 * Plays a tutorial text as one tween sequence: the avatar slides in, the bubble grows, and the
 * text is then revealed character by character. The sequence is tied to this component, so a click
 * can complete it and disabling kills it.
 */
#include "widgets/tutorial/Narrator.h"

#include "engine/tween/Tween.h"

namespace mm {

void Narrator::OpenNarrator(std::string_view text, float delay) {
    raycastTarget->raycastTarget = true;
    Node().SetActive(true);
    contentText->SetText(text);
    // The preferred height is that of the text just set, so SetText has to come first.
    contentRect->SetSizeDelta({contentRect->SizeDelta().x, contentText->PreferredHeight() + textOffset});

    // The start mirrors the target across the left edge: 0.17 starts at -0.17.
    avatarRect->SetAnchor({-targetAvatarRect.x, targetAvatarRect.y});
    contentRect->Node().SetLocalScale(startContentScale);
    contentText->maxVisibleCharacters = 0;

    const auto type = [this](float shown) { contentText->maxVisibleCharacters = RoundToInt(shown); };
    Sequence(*this)
        .Append(tween::Anchors(*avatarRect, targetAvatarRect, targetAvatarRect, avatarMoveDuration)
                    .SetEase(easeAvatarMove))
        .Append(tween::Scale(contentRect->Node(), kOpenScale, contentScaleDuration).SetEase(easeContentScale))
        .Append(tween::Value(*this, 0.0f, static_cast<float>(text.size()), showTextDuration, type)
                    .SetEase(easeTextShow))
        .SetDelay(delayOffset + delay)
        .OnComplete([this] { raycastTarget->raycastTarget = false; });
}

void Narrator::OnClick() {
    tween::Complete(*this);
}

void Narrator::OnDisable() {
    tween::Kill(*this);
}

}  // namespace mm
