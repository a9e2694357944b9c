#pragma once

#include <vector>

#include "model/cards/CardModifier.h"

namespace mm {

struct CardPool {
    std::vector<Ref<CardModifier>> cards;
};

// A hero's deck: five pools, from the cheapest cards to the dearest. None is empty.
class HeroCardPool final : public Asset {
public:
    static constexpr int kPoolCount = 5;

    std::vector<CardPool> heroCards;
};

// The three or more free, unlimited cards that fill up an offer: Shared<BackupCards>().
struct BackupCards {
    std::vector<Ref<CardModifier>> cards;
};

}  // namespace mm
