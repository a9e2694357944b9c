#pragma once

#include <optional>
#include <span>

#include "engine/ui/Sprite.h"
#include "model/cards/HeroCardPool.h"
#include "model/hero/UnitInfo.h"

namespace mm {

// A hero. At star 0 it is locked, star 1 is its plain self, and each star from 2 on has a bonus.
class HeroInfo final : public UnitInfo {
public:
    enum class UnlockType { None, Iap, Gem, Daily };
    BOOST_DESCRIBE_NESTED_ENUM(UnlockType, None, Iap, Gem, Daily)

    struct StarInfo {
        std::vector<StatsAttribute> attributesAdd;
    };

    static constexpr int kFirstBonusStar = 2;

    std::string heroName;
    Sprite avatar;
    Sprite avatarPiece;
    std::string weaponName;
    std::string weaponInfo;
    Sprite weaponSprite;

    UnlockType unlockType = UnlockType::None;
    int unlockPieceAmount = 0;
    // Stands on the button of a locked hero.
    std::string valueUnlock;

    Ref<HeroCardPool> heroCardPool;
    std::vector<StarInfo> starInfos;

    // The whole bonus at that star: it stands in place of the lower stars' bonuses, not on top of them.
    std::span<const StatsAttribute> StarBonus(int star) const;
};

// What stars cost. The launch's one is Shared<HeroStarUpgradeConfig>().
struct HeroStarUpgradeConfig {
    // Fragments for each visible star: pieces[0] takes a hero from star 1 to star 2.
    std::vector<int> pieces;

    // For a hero that shows that many stars, one less than its star. None at the maximum.
    std::optional<int> PieceTarget(int currentStar) const;
    int MaxStar() const { return static_cast<int>(pieces.size()) + 1; }
};

}  // namespace mm
