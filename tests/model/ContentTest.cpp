/*
 * Checks the game's authored content from two sides: broken files must stop loading with a message
 * that names the place, and the real files must obey rules that play relies on. The first tests
 * call the loader themselves and damage one value or leave out the templates. The later ones load
 * the whole game and walk through its chapters, waves, heroes and cards, so new content is held to
 * the same rules without a change here.
 */
#include "engine/core/Files.h"
#include "engine/core/JsonValue.h"
#include "model/chapter/ChapterDatabase.h"
#include "model/economy/ItemManager.h"
#include "model/hero/HeroInfo.h"
#include "support/ModelTest.h"

namespace mm {
namespace {

using testing::ElementsAre, testing::StartsWith, testing::ThrowsMessage;
using Content = ModelTest;

// Each case changes one value in an otherwise real file. The message is compared from its start,
// so file and place must match exactly while its ending is free.
TEST_F(Content, ABadValueStopsTheStartAndIsNamed) {
    struct Case {
        std::string file, place, value, message;
    };
    // Values are JSON text, so strings carry their own quotes. The place named can differ from the
    // one changed: turning a reward into a Design makes its extensionData wrong. A misspelt member
    // such as cots is added to the card by the write itself.
    for (const auto& [file, place, value, message] : std::vector<Case>{
             {"stars", "/pieces/1", "0", "pieces[1]: must be above 0"},
             {"upgrades", "/0/attackCost", "101", "[0].attackCost: must not be above"},
             {"items", "/rareKey", R"("icons/none")", "rareKey: there is no sprite"},
             {"store", "/0/contents/0/type", R"("Design")",
              "[0].contents[0].extensionData: must be a number"},
             {"store", "/0/maxRewardCount", "0", "[0]: needs a maxRewardCount or a gemNeed"},
             {"cards", "/cards/snack/id", "41001", "cards.snack.id: 41001 is taken"},
             {"cards", "/cards/snack/cots", "1", "cards.snack.cots: is not a known member"},
             {"cards", "/cards/fury/value", "[]", "cards.fury.value: must not be empty"},
             {"cards", "/backup/0", R"("sharpen")", "backup: must hold only free"},
             {"heroes/archer", "/cardPools/2/0", R"("joker")", "cardPools[2][0]: is not a known card"},
             {"heroes/archer", "/cardPools", R"([["snack"]])", "cardPools: must have 5 entries"},
             {"heroes/archer", "/starInfos", "[]", "starInfos: must have one entry"},
             {"heroes/gunner", "/unlockPieceAmount", "0", "unlockPieceAmount: must be above 0"},
             {"gear/knight", "/pieces/1/baseTypeMul", "0.125", "pieces[1].baseTypeMul: must be a whole"},
             {"gear/knight", "/pieces/1/type", R"("Boots")", "pieces[1].type: must be Ring"},
             {"enemies", "/slime/baseAttributes/Attack", "0", "slime.baseAttributes.Attack: must be above 0"},
             {"enemies", "/wolf/baseAttributes/Dodge", "1", "wolf.baseAttributes.Dodge: must be below 1"},
             {"chapters/03", "/coinBase", "3", "coinBase: must be 4 or more"},
             {"chapters/03", "/waves/0/0", "[]", "waves[0][0]: must not be empty"},
             {"chapters/03", "/waves/0/0/0", R"("dragon")", "waves[0][0][0]: is not a known enemy"},
             {"chapters/03", "/waves/0", R"([["slime"],["slime"],["slime"],["slime"],["slime"],["slime"]])",
              "waves[0]: has more matches than the wave bar shows"},
             {"chapters/03", "/waves", R"([[["slime"],["slime"]]])", "waves[0]: must have one match"}}) {
        // Starts each case anew, so that nothing loaded for the case before remains.
        Relaunch();
        const std::string badPath = "content/" + file + ".json";
        // Stands in for the reader of content files. Every path is read from the real assets, and
        // just the bad one is altered before it is parsed again under its own name.
        const auto files = [&](const std::string& path) {
            JsonValue json = JsonValue::parse(ReadFile(AssetPath(path)).value());
            if (path == badPath) json[JsonValue::json_pointer(place)] = JsonValue::parse(value);
            return Json::Parse(json.dump(), path);
        };
        EXPECT_THAT([&] { GameContent::Load(Shared<AssetStore>(), files); },
                    ThrowsMessage<ContentError>(StartsWith(badPath + ": " + message)));
    }
}

// The content itself loads without templates; the check for them is a separate step. Here none has
// been registered, so it stops at the archer's graphic.
TEST_F(Content, ABodyThatNobodyRegisteredIsNamed) {
    const GameContent content = GameContent::Load(Shared<AssetStore>());
    EXPECT_THAT([&] { content.RequireTemplates(Shared<AssetStore>()); },
                ThrowsMessage<ContentError>("content/heroes/archer.json: graphic: is not a known template"));
}

TEST_F(Content, EachChapterEndsWithABossAndIsPeopledInItsThemesSkin) {
    LoadGame();
    const ChapterDatabase& chapters = Shared<ChapterDatabase>();
    for (int index = 0; index < chapters.TotalThemes(); ++index) {
        const auto& chapter = Authored<ChapterData>(ChapterData::kFirstId + index);
        EXPECT_EQ(chapter.theme.Get(), &chapters.Theme(index));
        const EnemyMatch& last = chapter.waves.back().matches.front();
        EXPECT_TRUE(last.isBossWave);
        // Two neighbouring chapters share a skin by integer division: indexes 0 and 1 use skin 0,
        // indexes 2 and 3 use skin 1.
        EXPECT_EQ(last.enemies.front().info->skinIndex, index / 2);
        EXPECT_GT(last.enemies.front().strength, chapter.waves[0].matches[0].enemies[0].strength);
    }

    // Standing in the last chapter is not yet the maximum. Only moving on from it is, and the
    // current index then stays on the last chapter, so it can still be used to look one up.
    Progress().ChapterIndex = chapters.TotalThemes() - 1;
    EXPECT_FALSE(chapters.IsMax());
    Progress().NextChapter();
    EXPECT_TRUE(chapters.IsMax());
    EXPECT_EQ(chapters.CurrentIndex(), chapters.TotalThemes() - 1);
}

TEST_F(Content, ShootersTakeTheRearSlotsAndNoSlotIsTakenTwice) {
    LoadGame();
    for (int index = 0; index < Shared<ChapterDatabase>().TotalThemes(); ++index)
        for (const EnemyWave& wave : Authored<ChapterData>(ChapterData::kFirstId + index).waves)
            for (const EnemyMatch& match : wave.matches) {
                // Slots are counted anew for each match. The exchange marks a slot and returns
                // whether it was marked before, and at() throws for a slot outside the range.
                std::array<bool, EnemyMatch::kSlotCount> taken{};
                for (const auto& [info, strength, slot] : match.enemies) {
                    EXPECT_FALSE(std::exchange(taken.at(static_cast<size_t>(slot)), true));
                    // Shooters are recognised by their graphic and belong in the last two slots.
                    if (info->graphic == "unit/skeleton") EXPECT_GE(slot, EnemyMatch::kSlotCount - 2);
                }
            }
}

// Lets a plain test start the load and receive its result. The label is taken by value because the
// coroutine keeps its parameters for as long as it runs. Callers read the list right after Detach,
// so the load has to finish within that call, and the list must outlive it.
Task<> ListHeroes(std::string label, std::vector<Ref<HeroInfo>>* heroes) {
    *heroes = co_await RPGIdentityDataUtility::LoadIdentityAssetsAsync<HeroInfo>(label);
}

TEST_F(Content, HeroesComeInOrderAndEveryCardDescribesItself) {
    LoadGame();
    std::vector<Ref<HeroInfo>> heroes;
    ListHeroes("villain", &heroes).Detach();
    // An unknown label yields an error in the log rather than an exception. Taking the errors
    // checks the text and removes it.
    EXPECT_THAT(TakeErrors(), ElementsAre("No assets found with label: villain"));

    ListHeroes("hero", &heroes).Detach();
    std::vector<int> ids;
    for (const auto& hero : heroes) {
        ids.push_back(hero->id);
        EXPECT_EQ(Shared<ItemManager>().GetSprite(ItemType::HeroFragment, std::to_string(hero->id)),
                  hero->avatarPiece);
        for (const CardPool& pool : hero->heroCardPool->heroCards)
            for (const auto& card : pool.cards)
                EXPECT_THAT(card->Description(), testing::MatchesRegex("[^{}.]+"));
    }
    EXPECT_THAT(ids, ElementsAre(818001, 818002, 818003));
    EXPECT_FALSE(Shared<ItemManager>().GetSprite(ItemType::HeroFragment, "1"));
}

}  // namespace
}  // namespace mm
