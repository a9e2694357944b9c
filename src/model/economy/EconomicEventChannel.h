#pragma once

#include <span>

#include "model/economy/EconomicContent.h"
#include "model/economy/PlayerResources.h"

namespace mm {

// Grants rewards. The launch's one is Shared<EconomicEventChannel>().
class EconomicEventChannel final : public Object {
public:
    // Grants the contents in order. Counters keep their old amounts until the keys run: entry i holds those
    // of content i. Throws at a content that cannot be granted.
    std::vector<UIUpdateKeys> Rewards(std::string_view placement, std::span<const EconomicContent> contents);
    // Grants the contents, queues the popup that shows them, and saves.
    void OpenPopupReward(std::string_view placement, RewardType rewardType,
                         std::vector<EconomicContent> contents);
    void SaveData();
};

}  // namespace mm
