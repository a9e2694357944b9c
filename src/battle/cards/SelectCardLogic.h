#pragma once

#include <vector>

#include "model/cards/HeroCardPool.h"

namespace mm {

// Cards in the order in which they were drawn, each at most once.
using CardSet = std::vector<Ref<CardModifier>>;
// A hero's five pools, the cheapest first.
using CardPools = std::vector<CardPool>;

struct SelectCardInfo {
    // The ball budget.
    int economicCount = 0;
    // The waves that the hero has fought.
    int wave = 0;
    // The share of its health that the hero has left.
    float hpAmount = 1;
};

// A rule that draws up to three of the available cards. Each is named after the budgets that it is meant for.
using SelectLogic = CardSet(const CardPools& pools, const SelectCardInfo& info);
SelectLogic LessThan50BallLogic;
SelectLogic BallBetween50And200Logic;
SelectLogic GreaterThan200BallLogic;

// Decides which cards are offered after a ball drop.
struct SelectCardLogic {
    static constexpr size_t kOfferSize = 3;

    // For the budgets from `from` up to but not including `to`. The last rule also serves all others.
    struct Rule {
        SelectLogic* selectCard;
        int from;
        int to;
    };
    std::vector<Rule> selectLogics{{LessThan50BallLogic, 0, 50},
                                   {BallBetween50And200Logic, 50, 200},
                                   {GreaterThan200BallLogic, 200, 100000}};
    // They fill up a short offer, and one takes a place in an offer that is all too dear.
    CardSet backupCardModifiers;

    CardSet SelectCard(const CardPools& pools, const SelectCardInfo& info) const;
};

}  // namespace mm
