#pragma once

#include <string>

// The game's two web addresses, from the settings' "links". One that is not set is empty.
namespace mm::GameConfig {

std::string PolicyLink();
// The game's page in the store.
std::string RateLink();

}  // namespace mm::GameConfig
