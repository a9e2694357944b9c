/*
 * Pays out rewards by changing the player's data, one content at a time. Rewards only grants and
 * hands back the keys that bring the counters up to date; OpenPopupReward also queues the popup
 * and saves. Whoever calls Rewards directly has to call SaveData as well.
 */
#include "model/economy/EconomicEventChannel.h"

#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/save/GameStorage.h"

namespace mm {
namespace {

UIUpdateKeys Grant(const EconomicContent& content, std::string_view placement) {
    PlayerData& player = Shared<PlayerData>();
    const auto pay = [&](ResourcesType type) {
        return player.GetPlayerResources().IncreaseResourcesWithUpdateKey(type, content.amount, placement);
    };
    switch (content.type) {
        case ItemType::Coin: return pay(ResourcesType::Coin);
        case ItemType::Gem: return pay(ResourcesType::Gem);
        case ItemType::Exp: return pay(ResourcesType::Exp);
        case ItemType::Key:
            return pay(content.extensionData == kRareKeyExtension ? ResourcesType::RareKey
                                                                  : ResourcesType::EpicKey);
        // Items without a counter return empty keys, so that entry i of the result still belongs
        // to content i.
        case ItemType::RemoveAds: Shared<InfoData>().Value().removeAds = true; return {};
        case ItemType::Design:
            player.GetRPG().AddDesign(ExtensionNumber(content.extensionData), content.amount);
            return {};
        case ItemType::HeroFragment:
            player.GetRPG().AddHeroFragment(ExtensionNumber(content.extensionData), content.amount);
            return {};
        case ItemType::PowerUp: break;
    }
    throw std::out_of_range("an item of that type cannot be granted");
}

}  // namespace

std::vector<UIUpdateKeys> EconomicEventChannel::Rewards(std::string_view placement,
                                                        std::span<const EconomicContent> contents) {
    std::vector<UIUpdateKeys> keys;
    // The contents are granted one by one, so when one throws, those before it have been granted
    // already.
    for (const EconomicContent& content : contents)
        keys.push_back(Grant(content, placement));
    return keys;
}

void EconomicEventChannel::OpenPopupReward(std::string_view placement, RewardType rewardType,
                                           std::vector<EconomicContent> contents) {
    // Must come before the popup is built, which moves the contents away.
    auto keys = Rewards(placement, contents);
    GameCommand::Add<PopupRewardElement>()
        .ActiveData({.rewardType = rewardType, .rewards = std::move(contents), .keyUpdate = std::move(keys)})
        .Build();
    SaveData();
}

void EconomicEventChannel::SaveData() {
    Shared<GameStorage>().Save();
}

}  // namespace mm
