/*
 * Draws an offer of up to three cards for a ball budget. SelectCard finds the rule whose range
 * holds the budget; the rule shuffles the available cards of some pools and takes from them,
 * either within a cost limit or whatever they cost. A short offer is filled from the backup cards,
 * and one in which the budget pays for nothing gets a backup card in a random place. Duplicates
 * are dropped, so an offer can end with fewer than three cards.
 */
#include "battle/cards/SelectCardLogic.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "toolkit/extensions/ArrayExtension.h"

namespace mm {
namespace {

constexpr size_t kOfferSize = SelectCardLogic::kOfferSize;
// Below this share of its health, a hero is shown a card from the dearer pools.
constexpr float kHurt = 0.7f;

bool IsOdd(const SelectCardInfo& info) {
    return (info.wave & 1) != 0;
}

bool Contains(const CardSet& cards, const Ref<CardModifier>& card) {
    return std::ranges::find(cards, card) != cards.end();
}

void Insert(CardSet& cards, const Ref<CardModifier>& card) {
    if (!Contains(cards, card)) cards.push_back(card);
}

// The available cards of those pools, in random order.
CardSet Shuffled(const CardPools& pools, std::initializer_list<size_t> indices) {
    CardSet cards;
    for (const size_t index : indices)
        for (const auto& card : pools.at(index).cards)
            if (card->IsAvailable()) cards.push_back(card);
    ArrayExtension::Shuffle(cards);
    return cards;
}

// Stops at `size` or at the end of the source, so a source that is short or repeats cards leaves
// the offer smaller.
void FillUpTo(size_t size, CardSet& offer, const CardSet& source) {
    for (const auto& card : source)
        if (offer.size() < size) Insert(offer, card);
}

// Together the cards cost at most twice the budget.
CardSet PickUp3CardInListCard(const CardSet& source, int budget) {
    CardSet offer;
    // In 64 bits, since doubling a large int could overflow. A budget of 40 gives a room of 80: of
    // cards at 50, 40 and 30, the first leaves 30, the second is skipped and the third still fits.
    std::int64_t room = 2 * std::int64_t{budget};
    for (const auto& card : source) {
        if (offer.size() == kOfferSize) break;
        if (card->Cost() > room || Contains(offer, card)) continue;
        room -= card->Cost();
        offer.push_back(card);
    }
    return offer;
}

// Whatever they cost.
CardSet PickUp2CardInPool1CardInOtherPools(const CardPools& pools, size_t pool,
                                           std::initializer_list<size_t> others) {
    CardSet offer;
    FillUpTo(kOfferSize - 1, offer, Shuffled(pools, {pool}));
    // If the first pool gave one card or none, the others fill those places too.
    FillUpTo(kOfferSize, offer, Shuffled(pools, others));
    return offer;
}

}  // namespace

CardSet LessThan50BallLogic(const CardPools& pools, const SelectCardInfo& info) {
    if (IsOdd(info) && info.hpAmount < kHurt) return PickUp2CardInPool1CardInOtherPools(pools, 1, {2, 3, 4});
    if (!IsOdd(info) && Random::Value() > 0.7f) return PickUp2CardInPool1CardInOtherPools(pools, 1, {0});
    return PickUp3CardInListCard(Shuffled(pools, {1}), info.economicCount);
}

CardSet BallBetween50And200Logic(const CardPools& pools, const SelectCardInfo& info) {
    if (IsOdd(info) && info.hpAmount < kHurt) return PickUp2CardInPool1CardInOtherPools(pools, 2, {3, 4});
    // A roll of 0 keeps odd waves on pool 2 alone.
    const float roll = IsOdd(info) ? 0 : Random::Value();
    if (roll <= 0.6f) return PickUp3CardInListCard(Shuffled(pools, {2}), info.economicCount);
    if (roll <= 0.9f) return PickUp3CardInListCard(Shuffled(pools, {1, 2}), info.economicCount);
    return PickUp3CardInListCard(Shuffled(pools, {0, 1, 2}), info.economicCount);
}

CardSet GreaterThan200BallLogic(const CardPools& pools, const SelectCardInfo& info) {
    if (IsOdd(info)) return PickUp3CardInListCard(Shuffled(pools, {3, 4}), info.economicCount);
    if (Random::Value() <= 0.7f) return PickUp3CardInListCard(Shuffled(pools, {2, 3}), info.economicCount);
    return PickUp3CardInListCard(Shuffled(pools, {2, 3, 1}), info.economicCount);
}

CardSet SelectCardLogic::SelectCard(const CardPools& pools, const SelectCardInfo& info) const {
    const int budget = info.economicCount;
    // The search leaves out the last rule, so a budget that no earlier range holds ends there. The
    // upper bound is excluded: 49 takes the first rule, 50 the second.
    const auto rule = std::find_if(selectLogics.begin(), selectLogics.end() - 1,
                                   [&](const Rule& one) { return one.from <= budget && budget < one.to; });
    CardSet offer = rule->selectCard(pools, info);

    if (offer.size() < kOfferSize) {
        Log::Warning("GetCard() return card count is less than 3.");
        FillUpTo(kOfferSize, offer, backupCardModifiers);
    }
    if (std::ranges::any_of(offer, [&](const auto& card) { return card->Cost() <= budget; })) return offer;

    Ref<CardModifier>& place = Random::Pick(offer);
    place = Random::Pick(backupCardModifiers);
    // The backup card may have been in the offer already: A, B, C with A replaced by C would show
    // C twice, so it becomes C, B.
    CardSet distinct;
    FillUpTo(kOfferSize, distinct, offer);
    return distinct;
}

}  // namespace mm
