/*
 * Fills the shared tables for stars, upgrades, items and the store, each from one file. Each
 * reader first converts the Json and then checks it, mostly member by member, so that an error
 * names the exact entry. The heroes are checked against the star table, so these tables are loaded
 * before them.
 */
#include "engine/core/Shared.h"
#include "model/content/ContentLoader.h"
#include "model/economy/ItemManager.h"
#include "model/economy/PlayerResources.h"
#include "model/economy/StoreConfig.h"
#include "model/hero/Hero.h"
#include "model/hero/UpgradeData.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(HeroStarUpgradeConfig, (), (pieces))
BOOST_DESCRIBE_STRUCT(UpgradeInfo, (), (hpValue, hpCost, attackValue, attackCost, defenceValue, defenceCost))
BOOST_DESCRIBE_STRUCT(ItemManager, (), (graphicDesign, rareKey, epicKey))
BOOST_DESCRIBE_STRUCT(EconomicContent, (), (type, amount, extensionData))
BOOST_DESCRIBE_STRUCT(StoreConfig, (), (storeId, discount, contents, maxRewardCount, gemNeed))

namespace {

using namespace content;

void ReadStars(const Json& json, HeroStarUpgradeConfig& stars) {
    Read(json, stars);
    for (const Json& pieces : RequireItems(json["pieces"]))
        RequirePositive(pieces);
    json["pieces"].Require(stars.MaxStar() <= Hero::kHighestStar, "has more stars than a hero can have");
}

void ReadUpgrades(const Json& json, UpgradeData& upgrades) {
    Read(json, upgrades.upgradeInfos);
    const std::vector<Json> rows = RequireItems(json);
    for (const Json& row : rows)
        for (const char* name :
             {"hpValue", "hpCost", "attackValue", "attackCost", "defenceValue", "defenceCost"})
            RequirePositive(row[name]);
    // The first row is the first upgrade that a player can buy. RequireItems has made sure that it
    // exists.
    rows[0]["attackCost"].Require(upgrades.upgradeInfos[0].attackCost <= PlayerResources::COIN_INIT,
                                  "must not be above a new player's coins, because the tutorial buys it");
}

void ReadItems(const Json& json, ItemManager& items) {
    // itemGraphic is read by hand below, because its member names have to be turned into values of
    // ItemType.
    ReadMembers(json, items, {"itemGraphic"});
    for (const std::string& name : json["itemGraphic"].MemberNames()) {
        const Json sprite = json["itemGraphic"][name];
        const auto type = EnumFromName<ItemType>(name);
        sprite.Require(type.has_value(), "is not a type of item");
        items.itemGraphic[*type] = sprite.As<Sprite>();
    }
}

void RequireGrantable(const Json& json) {
    const auto item = json.As<EconomicContent>();
    RequirePositive(json["amount"]);
    // Grant throws for a PowerUp, so it is refused here, while loading, and not when a player is
    // due the reward.
    json["type"].Require(item.type != ItemType::PowerUp, "cannot be granted");
    if (item.type != ItemType::Design && item.type != ItemType::HeroFragment) return;

    const Json extension = json["extensionData"];
    try {
        const int number = ExtensionNumber(item.extensionData);
        // A Design names a slot, from 0 to kGearCount - 1. A HeroFragment names a hero's id and is
        // only held to 0 or more, as the heroes are loaded after the tables.
        extension.Require(number >= 0 && (item.type != ItemType::Design || number < kGearCount),
                          "is out of range");
    } catch (const std::invalid_argument&) {
        extension.Fail("must be a number, written as a text");
    }
}

void ReadStore(const Json& json, StoreConfigDatabase& database) {
    for (const Json& entry : json.Items()) {
        RequireText(entry["storeId"]);
        // Looks among the entries appended so far, which finds an id used twice in the same file.
        entry["storeId"].Require(!database.GetConfig(entry["storeId"].As<std::string>()), "is taken already");
        for (const Json& item : RequireItems(entry["contents"]))
            RequireGrantable(item);
        const StoreConfig& config = database.totalConfig.emplace_back(entry.As<StoreConfig>());
        // One check covers both numbers: 0 and 50 pass, 0 and 0 fail because neither is above 0,
        // and -1 and 50 fail because of the lower one.
        const auto [least, most] = std::minmax(config.maxRewardCount, config.gemNeed);
        entry.Require(least >= 0 && most > 0,
                      "needs a maxRewardCount or a gemNeed above 0, and neither below");
    }
}

}  // namespace

void ContentLoader::LoadTables() {
    ReadStars(File("stars"), Shared<HeroStarUpgradeConfig>());
    ReadUpgrades(File("upgrades"), Shared<UpgradeData>());
    ReadItems(File("items"), Shared<ItemManager>());
    ReadStore(File("store"), Shared<StoreConfigDatabase>());
}

}  // namespace mm
