#pragma once

#include "battle/cards/SelectCardLogic.h"
#include "engine/core/Event.h"

namespace mm {

// The card view, as the budget sees it.
class IUISelectCard {
public:
    virtual void OpenView(const CardSet& cards, const CardPools& pools, int waveIndex) = 0;
    // After a re-roll.
    virtual void RefreshOpenView(const CardSet& cards, const CardPools& pools) = 0;

protected:
    ~IUISelectCard() = default;
};

// The hero, as the budget sees it.
class ISelectCardModifier {
public:
    // Keeps the card for the start of the next wave.
    virtual void ApplyCard(CardModifier& card) = 0;
    virtual void ContinueGame() = 0;
    // All but the budget.
    virtual SelectCardInfo GetSelectCardInfo() const = 0;

protected:
    ~ISelectCardModifier() = default;
};

// The balls a player may still spend on cards in this chapter: Shared<CardEconomicController>().
class CardEconomicController : public Asset {
public:
    SelectCardLogic selectCardLogic;
    // Raised with the new budget after every change.
    Event<int> InGameBall_Channel;

    // The budget, and what the last ball drop added to it.
    int EconomicScore() const { return economicScore; }
    int MiniGameScore() const { return miniGameScore; }
    void SetBall(int value);
    void IncreaseEconomicBall(int value) { SetBall(economicScore + value); }
    void DecreaseEconomicBall(int value) { SetBall(economicScore - value); }
    void DoubleBall() { IncreaseEconomicBall(miniGameScore); }

    // The offer. Without a view, OpenCardView does nothing.
    void SetUISelectCard(Ref<IUISelectCard> view) { uiSelectCard = view; }
    void OpenCardView(const CardPools& heroPools, Ref<ISelectCardModifier> hero, int score, int wave);
    // Re-rolls it.
    void RefreshCarView();

    bool CanBuy(int cost) const { return economicScore >= cost; }
    bool CanBuy(const CardModifier& card) const { return CanBuy(card.Cost()); }
    // These pay, and queue the cards for the next wave. Callers test CanBuy first.
    void Buy(CardModifier& card);
    void GetAll(const CardSet& cards);
    // The view has closed: the battle goes on.
    void ContinueGame() { selectCardModifier->ContinueGame(); }

private:
    CardSet DrawOffer() const;

    int economicScore = 0;
    int miniGameScore = 0;
    Ref<IUISelectCard> uiSelectCard;
    Ref<ISelectCardModifier> selectCardModifier;
    CardPools pools;
};

}  // namespace mm
