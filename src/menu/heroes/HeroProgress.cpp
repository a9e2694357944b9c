/*
 * Turns a hero's saved entry into its star and pieces, and those into the bar's fill and text.
 */
#include "menu/heroes/HeroProgress.h"

#include "model/save/UserData.h"

namespace mm {

HeroProgress HeroProgress::Of(const HeroInfo& hero) {
    const std::int64_t* owned = Shared<PlayerData>().GetRPG().FindHero(hero.id);
    // A hero that the save does not hold is read as entry 0.
    const std::int64_t entry = owned ? *owned : 0;
    const int star = DataUtility::Inventory::Level(entry);
    // Star 1 looks up target 0, and a locked hero uses its own unlock amount.
    return {.star = star,
            .pieces = DataUtility::Inventory::Quantity(entry),
            .pieceNeed =
                star == 0 ? hero.unlockPieceAmount : Shared<HeroStarUpgradeConfig>().PieceTarget(star - 1)};
}

float HeroProgress::BarValue() const {
    constexpr float kUnderIcon = 0.167f;
    if (!pieceNeed || CanUpgrade()) return 1;
    // With 5 of 10 pieces this gives 0.167 + 0.833 * 0.5, about 0.58.
    return Lerp(kUnderIcon, 1.0f, static_cast<float>(pieces) / static_cast<float>(*pieceNeed));
}

std::string HeroProgress::BarText() const {
    return pieceNeed ? fmt::format("{0}/{1}", pieces, *pieceNeed) : "MAX";
}

}  // namespace mm
