/*
 * Reads both links from the settings at each call, with Or supplying the empty fallback.
 */
#include "model/GameConfig.h"

#include "engine/assets/Settings.h"

namespace mm::GameConfig {

std::string PolicyLink() {
    return Settings()["links"]["policy"].Or<std::string>("");
}

std::string RateLink() {
    return Settings()["links"]["rate"].Or<std::string>("");
}

}  // namespace mm::GameConfig
