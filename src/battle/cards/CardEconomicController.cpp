/*
 * Keeps the ball count and runs the card offer. OpenCardView stores the pools and the hero that
 * refreshing and buying then use, so it must come first.
 */
#include "battle/cards/CardEconomicController.h"

namespace mm {

void CardEconomicController::SetBall(int value) {
    economicScore = value;
    InGameBall_Channel.Raise(value);
}

void CardEconomicController::OpenCardView(const CardPools& heroPools, Ref<ISelectCardModifier> hero,
                                          int score, int wave) {
    // Without a view nothing is stored, and the former pools and hero stay.
    if (!uiSelectCard) return;
    pools = heroPools;
    selectCardModifier = hero;
    miniGameScore = score;
    uiSelectCard->OpenView(DrawOffer(), pools, wave);
}

void CardEconomicController::RefreshCarView() {
    uiSelectCard->RefreshOpenView(DrawOffer(), pools);
}

void CardEconomicController::Buy(CardModifier& card) {
    DecreaseEconomicBall(card.Cost());
    selectCardModifier->ApplyCard(card);
}

void CardEconomicController::GetAll(const CardSet& cards) {
    for (const auto& card : cards)
        Buy(*card);
}

CardSet CardEconomicController::DrawOffer() const {
    SelectCardInfo info = selectCardModifier->GetSelectCardInfo();
    // The hero supplies the rest of the info; the count is replaced by the current balls, so an
    // offer drawn after a purchase reflects what is left.
    info.economicCount = economicScore;
    return selectCardLogic.SelectCard(pools, info);
}

}  // namespace mm
