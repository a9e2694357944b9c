#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "model/cards/CardModifier.h"
#include "toolkit/widgets/ExImage.h"

namespace mm {

// The one bubble that tells what a card of the deck does. Scrolling closes it.
class CardPreviewInfo final : public Component {
public:
    Ref<Label> nameText, contentText;
    Ref<ScrollView> scrollRect;

    // Opens it on `target`, or closes it if it shows that card already.
    void ShowInfo(SceneObject& target, CardModifier& card);
    void OnValueChange(vec2 position);

private:
    void Hide();

    Ref<CardModifier> currentModifier;
    // The scroll position at which it opened.
    float currentValue = 0;
};

// A card in the deck popup.
class CardPreview final : public Component {
public:
    // Both go by rarity.
    Ref<ExPickerImage> background, window;
    Ref<Image> icon;
    Ref<Label> nameText;

    void SetUp(CardModifier& card, CardPreviewInfo& bubble);
    void OnClick() { info->ShowInfo(Node(), *cardModifier); }

private:
    Ref<CardModifier> cardModifier;
    Ref<CardPreviewInfo> info;
};

}  // namespace mm
