#pragma once

#include <algorithm>
#include <vector>

#include "model/economy/EconomicContent.h"

namespace mm {

// What an entry of the store holds: one content, or several.
struct StoreConfig {
    std::string storeId;
    float discount = 0;
    std::vector<EconomicContent> contents;
    // What the shop asks for it: a rewarded ad, this many times a day, and beyond those that many gems.
    // 0 where it is not to be had that way.
    int maxRewardCount = 0;
    int gemNeed = 0;
};

// The launch's one is Shared<StoreConfigDatabase>().
struct StoreConfigDatabase {
    std::vector<StoreConfig> totalConfig;

    // Null for an unknown id.
    const StoreConfig* GetConfig(std::string_view id) const {
        const auto found = std::find_if(totalConfig.rbegin(), totalConfig.rend(),
                                        [id](const StoreConfig& config) { return config.storeId == id; });
        return found == totalConfig.rend() ? nullptr : &*found;
    }
};

}  // namespace mm
