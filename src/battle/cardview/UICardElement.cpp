/*
 * Runs one card of the offer, from the spinning reel to the open face. SetUp fills in the hidden
 * face and starts the reel; Update then moves the images down, and Wrap sends those that leave at
 * the bottom back to the top. The first image carries the card's own icon, and its passes count
 * the rounds. After enough of them the reel slows down until that image reaches the window, where
 * StopReel shows the face. The rarity stays hidden until then, except that Rise gives away an epic
 * or better card early.
 */
#include "battle/cardview/UICardElement.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/Noise.h"
#include "widgets/theme/Style.h"

namespace mm {
namespace {

constexpr Color kTooDear{1, 0.2f, 0.2f, 1};

// By rarity.
constexpr std::array kBadgeHeights{-3.0f, -3.0f, 9.25f, 9.25f, 9.0f};
constexpr std::array kGlowAlphas{0.0f, 0.35f, 0.55f, 1.0f, 1.0f};

float HeightOf(const Image& item) {
    return item.Rect().AnchoredPosition().y;
}

void SetHeight(Image& item, float y) {
    item.Rect().SetAnchoredPosition({0, y});
}

// The list must not be empty, or `at` throws. A value of 0.5 with five items gives index 2.
const auto& AnyOf(const auto& items) {
    return items.at(static_cast<size_t>(Shared<CosmeticNoise>().Value() * static_cast<float>(items.size())));
}

}  // namespace

void UICardElement::SetUp(CardModifier& card, const CardPools& pools, int budget, OnClickCard callback) {
    cardData = card;
    onClickCard = std::move(callback);
    nameText->SetText(card.cardName);
    descriptionText->SetText(card.Description());
    rarityText->SetText(EnumName(card.rarity));
    for (const auto& picker : {backgroundImage, iconBackgroundImage, topIconImage})
        picker->SetFrame(card.rarity);
    SetHeight(*topIconImage, kBadgeHeights.at(static_cast<size_t>(card.rarity)));
    StartAnimation(pools);
    UpdateCost(budget);
}

void UICardElement::UpdateCost(int budget) {
    const int cost = cardData->Cost();
    const bool canPay = budget >= cost;
    costText->SetText(cost == 0 ? "FREE" : fmt::format("<sprite=0>{0}", cost));
    costText->color = canPay ? kWhite : kTooDear;
    costBackground->IsOn(canPay);
    buttonBuy->SetInteractable(canPay);
    ShowStars();
}

void UICardElement::ShowStars() {
    // Null for a card of another kind, which hides the row and skips the loop.
    const auto stack = cardData.As<StackCardModifier>();
    starGroup->SetActive(static_cast<bool>(stack));
    for (int i = 0; stack && i < starGroup->ChildCount(); ++i) {
        starGroup->Child(i).SetActive(i < stack->TotalLevel());
        starGroup->Child(i).Child(0).SetActive(i < stack->RuntimeLevel());
    }
}

void UICardElement::SetRarity(CardRarity rarity) {
    const Color color = theme::RarityColor(rarity);
    colorFrameGradient->SetColor(color);
    glowFrame->color = color;
    glow->color = {vec3(color), kGlowAlphas.at(static_cast<size_t>(rarity))};
}

void UICardElement::Selected(const CardSet& taken) {
    OnSelectEvent.Raise(std::find(taken.begin(), taken.end(), cardData) != taken.end());
}

void UICardElement::OnDisable() {
    // UICardView::Spin waits for every element, so one that is switched off in mid-spin must not
    // count as scrolling.
    isScrolling = false;
    rising.Cancel();
}

void UICardElement::StartAnimation(const CardPools& pools) {
    reelPools = pools;
    // A rise left from the last spin would otherwise colour the new card with its rarity too
    // early.
    rising.Cancel();
    cardInfos->close(true);
    SetRarity(CardRarity::Common);
    RestReel();
    for (const auto& item : itemGraphics)
        item->sprite = RandomIcon();
    showAnimation->ForcePlay();
    totalRounds = 0;
    isScrolling = true;
}

void UICardElement::Update() {
    if (!isScrolling) return;
    const bool isSlowingDown = totalRounds >= spinRounds;
    const float step = (isSlowingDown ? slowDownSpeed : scrollSpeed) * Time::Delta();
    for (const auto& item : itemGraphics)
        SetHeight(*item, HeightOf(*item) - step);
    // The last round began with the first image one place above the window, so it comes down to
    // rest from there. RestReel then corrects less than a frame's movement.
    if (isSlowingDown && HeightOf(*itemGraphics.front()) <= step) return StopReel();

    const float bottom = -itemHeight * static_cast<float>(itemGraphics.size() - 1);
    for (const auto& item : itemGraphics)
        if (HeightOf(*item) < bottom) Wrap(*item);
}

void UICardElement::Wrap(Image& item) {
    // Moves by the full length and keeps the overshoot, so the spacing holds: with three images
    // 240 apart, -490 becomes 230.
    SetHeight(item, HeightOf(item) + itemHeight * static_cast<float>(itemGraphics.size()));
    onTick.Raise();
    const bool isFirst = &item == itemGraphics.front().Get();
    item.sprite = isFirst ? cardData->cardIcon : RandomIcon();
    // The count must come before the test of the rarity, as it has to go up for common cards too.
    // The rise starts on the first pass only.
    if (isFirst && totalRounds++ == 0 && cardData->rarity >= CardRarity::Epic) rising = Rise();
}

Task<> UICardElement::Rise() {
    (cardData->rarity == CardRarity::Epic ? upEpic : upLegend).Raise();
    co_await Seconds(0.5);
    SetRarity(cardData->rarity);
}

void UICardElement::StopReel() {
    // Cards below epic get their colour here, as they had no rise.
    SetRarity(cardData->rarity);
    RestReel();
    isScrolling = false;
    cardInfos->Show();
    OnScrollCompleted.Raise();
}

void UICardElement::RestReel() {
    // `exchange` hands out the old height and lowers y for the next image: 0, -240, -480.
    for (float y = 0; const auto& item : itemGraphics)
        SetHeight(*item, std::exchange(y, y - itemHeight));
}

Sprite UICardElement::RandomIcon() const {
    // The pool is picked first and then the card, so cards of a small pool turn up more often. No
    // pool may be empty.
    return AnyOf(AnyOf(reelPools).cards)->cardIcon;
}

}  // namespace mm
