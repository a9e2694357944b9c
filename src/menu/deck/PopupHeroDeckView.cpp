/*
 * Fills the deck popup with one card for each distinct modifier in the hero's pools and keeps the
 * bubble's canvas one step above the popup's own.
 */
#include "menu/deck/PopupHeroDeckView.h"

#include "engine/ui/Canvas.h"
#include "model/Elements.h"
#include "model/cards/HeroCardPool.h"

namespace mm {

void PopupHeroDeckView::OnActiveWithData(const std::any& payload) {
    const auto deck = std::any_cast<PopupHeroDeckElement::Payload>(payload);
    for (const CardPool& pool : deck->heroCards)
        for (const Ref<CardModifier>& card : pool.cards) {
            // A card in two pools is listed where it first turns up.
            if (std::ranges::find(listed, card) != listed.end()) continue;
            listed.push_back(card);
            Instantiate(*cardContainer, "Card", cardPrefab).SetUp(*card, *previewInfo);
        }
}

void PopupHeroDeckView::SetUpCanvas() {
    RoutemarkUICanvas::SetUpCanvas();
    previewInfo->Node().Get<Canvas>().sortingOrder = GetCanvas().sortingOrder + 1;
}

}  // namespace mm
