#pragma once

#include <boost/describe/enum.hpp>

namespace mm {

BOOST_DEFINE_ENUM_CLASS(GearRarity, Common, Uncommon, Rare, Epic, Legendary, Divine)
// Also the index of an equipment slot and of a kind of design.
BOOST_DEFINE_ENUM_CLASS(GearType, Weapon, Ring, Gloves, Helmet, Armor, Boots)

inline constexpr int kGearCount = 6;

}  // namespace mm
