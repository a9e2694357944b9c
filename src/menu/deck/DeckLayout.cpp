/*
 * Builds the deck popup: a scrolling grid of four columns in an inset panel, a hint below it and
 * one hidden bubble. The view gets BuildCard as its prefab and makes the cards itself once it
 * knows the deck. The bubble is built under the panel, but CardPreviewInfo::ShowInfo later moves
 * it under whichever card was tapped.
 */
#include "menu/deck/PopupHeroDeckView.h"
#include "model/Elements.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

constexpr vec2 kCardSize{198, 268};

CardPreview& BuildCard(SceneObject& root) {
    auto& card = root.Add<CardPreview>();
    auto button = theme::Touch(root, "ShowCard").Fill().OnClick(card, &CardPreview::OnClick);
    card.background = theme::Picker(button, theme::CardFrames()).Fill();
    auto window = theme::Picker(button, theme::CardWindows()).Size(154).At(at::Top, 0, -20);
    card.window = window;
    card.icon = theme::Picture(window, {}).Fill(14);
    card.nameText = theme::Text(button, "", theme::kSmall).Wrap().Dock(at::Bottom, 76, {12, 20});
    card.nameText->lineSpacing = 0.8f;
    return card;
}

CardPreviewInfo& AddBubble(SceneObject& parent) {
    // Its origin is the tip of its tail, which comes to lie on the card's picture.
    auto tip = theme::Group(parent, "Bubble").Size(0).Pin({0.5f, 0.8f}).Hidden();
    // Lets the canvas take a sorting order of its own, which PopupHeroDeckView::SetUpCanvas sets.
    tip.Add<Canvas>().overrideSorting = true;
    auto body =
        theme::Column(tip, 2).Width(404).Padding({28, 20, 28, 36}).StretchChildren().At(at::Bottom, 0, 22);
    theme::Picture(body, "ui/panel_cream").Floating().Fill();
    theme::Picture(tip, "ui/bubble_tail").At(at::Bottom);

    auto& bubble = tip.Add<CardPreviewInfo>();
    bubble.nameText = theme::Text(body, "", {42, theme::kGold}).Wrap();
    bubble.contentText = theme::Text(body, "", theme::kOnCream).FontSize(36).Wrap();
    return bubble;
}

}  // namespace

void BuildPopupHeroDeck(SceneObject& root) {
    auto view = theme::View<PopupHeroDeckView, PopupHeroDeckElement>(root);
    auto panel = theme::Popup(view, "Deck", {960, 1440}).OnClose(*view, &PopupHeroDeckView::ReleaseCanvas);
    auto well = theme::Panel(panel, "ui/panel_inset").Fill({36, theme::kPopupHead, 36, 104});
    // Four cards of 198 and three gaps of 14 take 834 of the 888 that the side margins of 36 leave
    // in the panel.
    auto cards = theme::ScrollGrid(well, 4, kCardSize, vec2(14)).Fill({0, 12, 0, 6}).Padding({0, 16});
    theme::Text(panel, "Tap a card to see what it does", theme::kNote).At(at::Bottom, 0, 42);

    view->cardPrefab = BuildCard;
    view->cardContainer = cards->content->Node();
    view->previewInfo = AddBubble(panel);
    // The bubble reads its starting position from the same list whose scrolling closes it.
    view->previewInfo->scrollRect = cards;
    cards->onValueChanged.Subscribe(*view->previewInfo, &CardPreviewInfo::OnValueChange);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
