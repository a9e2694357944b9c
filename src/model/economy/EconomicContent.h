#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace mm {

BOOST_DEFINE_ENUM_CLASS(ItemType, Coin, RemoveAds, Gem, Exp, Design, Key, HeroFragment, PowerUp)
enum class RewardType { None, IAPReward, AdsReward };

// One item of a reward.
struct EconomicContent {
    ItemType type = ItemType::Coin;
    int amount = 0;
    // For a Design its GearType and for a HeroFragment its hero's id, as decimal text; for a Key its kind.
    std::string extensionData;

    bool operator==(const EconomicContent&) const = default;
};

// Any other extension of a Key makes it an epic one.
inline constexpr std::string_view kRareKeyExtension = "rare";

// Throws std::invalid_argument for a text that is no number.
int ExtensionNumber(std::string_view extensionData);

}  // namespace mm
