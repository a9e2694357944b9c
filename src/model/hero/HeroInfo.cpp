/*
 * Answers from authored tables what bonus a star gives and what the next star costs.
 */
#include "model/hero/HeroInfo.h"

#include <algorithm>

namespace mm {

std::span<const StatsAttribute> HeroInfo::StarBonus(int star) const {
    if (star < kFirstBonusStar || starInfos.empty()) return {};
    // With three entries, star 2 reads entry 0, and star 4 or above reads entry 2.
    return starInfos[std::min(static_cast<size_t>(star - kFirstBonusStar), starInfos.size() - 1)]
        .attributesAdd;
}

std::optional<int> HeroStarUpgradeConfig::PieceTarget(int currentStar) const {
    if (currentStar >= std::ssize(pieces)) return {};
    return pieces.at(static_cast<size_t>(currentStar));
}

}  // namespace mm
