#pragma once

#include <string_view>

#include "model/stats/StatsModifier.h"

// What stands around a stat's value in a label.
namespace mm::RPGDescription {

// The inline icon in front of the value; empty for all but HP, Attack and Defense.
std::string_view StatsSprite(StatsType type);
// The words after the value.
std::string_view StatsText(StatsType type);

}  // namespace mm::RPGDescription
