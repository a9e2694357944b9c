/*
 * Fills in the deck's cards and runs the single bubble they share, which a tap moves under the
 * tapped card, and which closes on a second tap there or after a long enough scroll.
 */
#include "menu/deck/CardPreview.h"

namespace mm {
namespace {

constexpr vec2 kBubblePosition{0, 17};
// Of the whole way that the list scrolls.
constexpr float kClosingScroll = 0.05f;

}  // namespace

void CardPreviewInfo::ShowInfo(SceneObject& target, CardModifier& card) {
    if (currentModifier.Get() == &card) return Hide();
    currentModifier = card;
    // The distance counts from here: opened at 0.5, the bubble survives 0.53 and closes at 0.56.
    currentValue = scrollRect->NormalizedPosition();
    card.ResetRuntimeLevel();
    nameText->SetText(card.cardName);
    contentText->SetText(card.Description());
    Node().SetParent(target);
    Rect().SetAnchoredPosition(kBubblePosition);
    Node().SetLocalScale(1).SetActive(true);
}

void CardPreviewInfo::OnValueChange(vec2 position) {
    if (std::abs(position.y - currentValue) > kClosingScroll) Hide();
}

void CardPreviewInfo::Hide() {
    currentModifier = nullptr;
    Node().SetActive(false);
}

void CardPreview::SetUp(CardModifier& card, CardPreviewInfo& bubble) {
    cardModifier = card;
    info = bubble;
    nameText->SetText(card.cardName);
    icon->sprite = card.cardIcon;
    background->SetFrame(card.rarity);
    window->SetFrame(card.rarity);
}

}  // namespace mm
