/*
 * Reads the heroes and registers each with its stats, its fragment sprite and a card pool.
 * ReadHero fills and checks what the hero holds by itself; LoadHeroes adds the rest through the
 * reference that Register returns. The tables must be loaded before, since the star bonuses are
 * counted against them.
 */
#include "model/content/ContentLoader.h"
#include "model/economy/ItemManager.h"
#include "model/hero/HeroInfo.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/RPGData.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(HeroInfo, (),
                      (id, skinIndex, heroName, avatar, avatarPiece, weaponName, weaponInfo, weaponSprite,
                       unlockType, unlockPieceAmount, valueUnlock))

namespace {

using namespace content;

std::unique_ptr<HeroInfo> ReadHero(const Json& json) {
    auto hero = std::make_unique<HeroInfo>();
    ReadMembers(json, *hero, {"graphic", "baseAttributes", "starInfos", "cardPools"});
    for (const char* name : {"heroName", "avatar", "avatarPiece", "weaponName", "weaponInfo", "weaponSprite"})
        RequireText(json[name]);
    RequireNotNegative(json["skinIndex"]);
    RequirePositive(json["unlockPieceAmount"]);

    for (const Json& bonus : json["starInfos"].Items())
        hero->starInfos.push_back({ReadAttributes(bonus)});
    // One bonus belongs to one star by its position, so a star added to the table needs a new
    // entry in every hero's file.
    json["starInfos"].Require(hero->starInfos.size() == Shared<HeroStarUpgradeConfig>().pieces.size(),
                              "must have one entry for each star of stars.json");
    return hero;
}

}  // namespace

void ContentLoader::LoadHeroes() {
    // The hero page lists them in the order of their registration.
    std::vector<Json> heroes = Folder("heroes");
    // Compares the ids as numbers: 2 comes before 10, which an order by text would turn round.
    std::ranges::sort(heroes, {}, [](const Json& json) { return json["id"].As<int>(); });

    for (const Json& json : heroes) {
        HeroInfo& hero = Register(json, ReadHero(json), {RPGIdentityDataUtility::HeroLabel});
        ReadUnit(json, hero);
        Shared<ItemManager>().fragmentSprite[hero.id] = hero.avatarPiece;

        // The pool is an asset of its own, under "deck/" and the hero's id, and is filled below
        // while already in the store.
        hero.heroCardPool =
            store.Register("deck/" + std::to_string(hero.id), std::make_unique<HeroCardPool>());
        for (const Json& pool : json["cardPools"].As<std::array<Json, HeroCardPool::kPoolCount>>())
            hero.heroCardPool->heroCards.push_back({ReadCardList(pool)});
    }
    if (!store.Contains(std::to_string(kDefaultHero)))
        throw ContentError("content/heroes: none has the starting hero's id, " +
                           std::to_string(kDefaultHero));
}

}  // namespace mm
