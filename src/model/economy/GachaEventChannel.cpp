/*
 * Opens chests of gear: loads random pieces, settles their rarity and delivers them. GachaChest
 * rolls the rarity for one piece, while Gacha takes a given rarity for several. Both end in
 * Deliver, which gives the gear to the player, queues the popup and saves.
 */
#include "model/economy/GachaEventChannel.h"

#include "engine/core/Random.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/GameStorage.h"

namespace mm {
namespace {

// A roll from 0 to 1 gives the first rarity whose bound it stays below.
constexpr float kNormalUncommonBelow = 0.2f;
constexpr float kSpecialUncommonBelow = 0.6f;
// A roll of 0.5 gives Uncommon, 0.7 gives Rare and 0.97 gives Epic.
constexpr float kSpecialRareBelow = 0.95f;

Task<Ref<Gear>> LoadRandomGear() {
    return RPGIdentityDataUtility::LoadRandomIdentityAssetAsync<Gear>(RPGIdentityDataUtility::GearLabel);
}

void Deliver(GearGachaData chest) {
    Shared<PlayerData>().GetRPG().RewardGear(chest);
    GameCommand::Add<PopupGachaElement>().ActiveData(std::move(chest)).Build();
    Shared<GameStorage>().Save();
}

}  // namespace

Task<> GachaEventChannel::GachaChest(GachaChestType chestType) {
    const Ref<Gear> piece = co_await LoadRandomGear();
    // Rolled after the piece has loaded, so a load that throws does not move the pity counter.
    const GearRarity rarity = chestType == GachaChestType::Normal ? GetNormalRarity() : RollSpecialRarity();
    if (rarity == GearRarity::Epic) Shared<InfoData>().NeedShowPopupRate();
    Deliver({chestType, {piece}, {rarity}});
}

Task<> GachaEventChannel::Gacha(GachaChestType chestType, GearRarity rarity, int amount) {
    GearGachaData chest{.chestType = chestType};
    for (int i = 0; i < amount; ++i) {
        chest.gear.push_back(co_await LoadRandomGear());
        chest.rarities.push_back(rarity);
    }
    Deliver(std::move(chest));
}

GearRarity GachaEventChannel::GetNormalRarity() {
    return Random::Value() < kNormalUncommonBelow ? GearRarity::Uncommon : GearRarity::Common;
}

GearRarity GachaEventChannel::RollSpecialRarity() const {
    // A reference into the player's data, so counting here changes what Deliver saves. With an
    // epicHardPity of 10, the tenth chest is Epic without a roll and the count restarts at 0. An
    // Epic from the roll below leaves the count as it is.
    int& opened = Shared<PlayerData>().Value().currentEpicHardPity;
    if (++opened >= epicHardPity) {
        opened = 0;
        return GearRarity::Epic;
    }
    const float roll = Random::Value();
    if (roll < kSpecialUncommonBelow) return GearRarity::Uncommon;
    return roll < kSpecialRareBelow ? GearRarity::Rare : GearRarity::Epic;
}

}  // namespace mm
