/*
 * Answers what an upgrade gives and costs and whether it can be bought, and carries out the
 * purchase. An offer holds only a row and a stat: the row picks the table entry, the stat picks a
 * Column with the fields and the flag to use. Purchases are kept as flags, one entry per row, in
 * the player's save data.
 */
#include "menu/upgrade/UpgradeOffer.h"

#include "model/hero/RPGUserInfo.h"
#include "model/hero/UpgradeData.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

struct Column {
    float UpgradeInfo::* value;
    int UpgradeInfo::* cost;
    UpgradeFlags flag;
};

// As kUpgradeStats.
constexpr std::array kColumns{Column{&UpgradeInfo::hpValue, &UpgradeInfo::hpCost, kUpgradeHP},
                              Column{&UpgradeInfo::attackValue, &UpgradeInfo::attackCost, kUpgradeAttack},
                              Column{&UpgradeInfo::defenceValue, &UpgradeInfo::defenceCost, kUpgradeDefence}};

const Column& ColumnOf(UpgradeOffer offer) {
    return kColumns.at(static_cast<size_t>(offer.stat));
}

const UpgradeInfo& RowOf(UpgradeOffer offer) {
    return Shared<UpgradeData>().upgradeInfos.at(static_cast<size_t>(offer.row));
}

}  // namespace

float UpgradeOffer::Value() const {
    return RowOf(*this).*ColumnOf(*this).value;
}

int UpgradeOffer::Cost() const {
    return RowOf(*this).*ColumnOf(*this).cost;
}

bool UpgradeOffer::IsBought() const {
    const auto& bought = Shared<PlayerData>().GetRPG().UpgradeData;
    // The saved list may be shorter than the table; a row beyond its end counts as not bought.
    return row < std::ssize(bought) && (bought[static_cast<size_t>(row)] & ColumnOf(*this).flag) != 0;
}

bool UpgradeOffer::IsOpen() const {
    return row < Shared<RPGUserInfo>().GetLevel();
}

bool UpgradeOffer::CanBuy() const {
    return IsOpen() && !IsBought() &&
           Cost() <= Shared<PlayerData>().GetPlayerResources().GetValue(ResourcesType::Coin);
}

bool UpgradeOffer::Buy() const {
    PlayerData& player = Shared<PlayerData>();
    // The payment comes before the marking, so a failed payment leaves the purchases and the stats
    // untouched.
    if (!CanBuy() || !player.GetPlayerResources().DecreaseResources(ResourcesType::Coin, Cost(), "upgrade"))
        return false;
    auto& bought = player.GetRPG().UpgradeData;
    const auto entry = static_cast<size_t>(row);
    // Grows the list and never shrinks it: buying in row 4 with 2 entries saved makes 5.
    bought.resize(std::max(bought.size(), entry + 1));
    // Adds the flag to those already set, which keeps the row's other purchases.
    bought[entry] |= ColumnOf(*this).flag;
    Shared<UpgradeData>().AddStatsValue(stat, Value());
    return true;
}

}  // namespace mm
