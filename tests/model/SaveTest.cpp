/*
 * Checks how the game's progress is written, read back, repaired and protected. Most tests load a
 * JSON document into a running game, save it again and compare the stored text with an expected
 * one, byte for byte. The expected texts come from two constants, a fresh and a played save, or
 * from the played save with a few values changed. Other tests feed in damaged or random documents,
 * block the store, or kill a saving process, and then relaunch to see what survived.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/core/JsonValue.h"
#include "model/chapter/ChapterDatabase.h"
#include "model/dots/DotNotificationManager.h"
#include "model/gear/PlayerGear.h"
#include "model/hero/Hero.h"
#include "model/hero/RPGUserInfo.h"
#include "model/save/PrefsDataUtilities.h"
#include "support/ModelTest.h"

namespace mm {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

// Compared as text, so the order of the keys and the way numbers are written (0.0, 20.0) count as
// well. A new saved member has to be added here and in kPlayedSave at the place where it is
// written.
constexpr const char* kFreshSave =
    R"({"playerData":{"rpg":{"ChapterIndex":0,"CurrentHeroIndex":0,"UpgradeData":[],"Gear":[0,0,0,0,0,0],)"
    R"("Inventory":{"gearIds":[],"heroes":[1000001000818001],"designs":[0,0,0,0,0,0]},)"
    R"("Blessing":{"time":[0,0,0],"isIap":false},"TimeScale":{"activeTime":0,"countdown":0.0}},)"
    R"("resources":{"values":{"Coin":100,"Gem":0,"Exp":0,"RareKey":1,"EpicKey":0},"trackedInit":false},)"
    R"("dailyReward":{"dailyRewarded":0,"timeReward":0},"currentEpicHardPity":0,"isShowTutorialHero":false},)"
    R"("infoData":{"removeAds":false,"session":0,"lastActiveTime":20260101120000,"iapCount":0,)"
    R"("iapTotalValue":0.0,"fullAdsCount":0,"fullRewardCount":0,"rateCount":0,"needShowPopupRate":false},)"
    R"("remoteData":{"idAdMobBidding":null,"adsInterval":20.0,)"
    R"("networkAdMob":["Google AdMob","Google AdMob Native","AdMob Native","AdMob"]}})";

// No member is at its default.
constexpr const char* kPlayedSave =
    R"({"playerData":{"rpg":{"ChapterIndex":6,"CurrentHeroIndex":1,"UpgradeData":[7,5,2],)"
    R"("Gear":[100302000510101,100100000000000,0,100005000510204,0,0],)"
    R"("Inventory":{"gearIds":[1000202000510101,1000105000510204],)"
    R"("heroes":[1000001000818001,1000403000818002,1001200000818003],"designs":[1,2,3,4,5,6]},)"
    R"("Blessing":{"time":[20260101121500,0,20251231235959],"isIap":true},)"
    R"("TimeScale":{"activeTime":20260101123000,"countdown":1799.9}},)"
    R"("resources":{"values":{"Coin":4321,"Gem":55,"Exp":9000,"RareKey":3,"EpicKey":2},"trackedInit":true},)"
    R"("dailyReward":{"dailyRewarded":8,"timeReward":20260102000000},"currentEpicHardPity":4,)"
    R"("isShowTutorialHero":true},"infoData":{"removeAds":true,"session":12,"lastActiveTime":20260101120000,)"
    R"("iapCount":1,"iapTotalValue":0.1,"fullAdsCount":2,"fullRewardCount":3,"rateCount":4,)"
    R"("needShowPopupRate":true},"remoteData":{"idAdMobBidding":["a\"b",""],"adsInterval":12.5,"networkAdMob":[]}})";

// The played save with other values at some places below /playerData.
std::string Changed(const std::vector<std::pair<std::string, std::string>>& changes) {
    // Parsing and dumping an unchanged save must give back the same text, key order included,
    // because the result is compared with what the game writes. A path that does not exist yet is
    // created, which is how an unknown resource such as Gold gets in.
    JsonValue save = JsonValue::parse(kPlayedSave);
    for (const auto& [path, value] : changes)
        save[JsonValue::json_pointer("/playerData/" + path)] = JsonValue::parse(value);
    return save.dump();
}

struct Save : ModelTest {
    // Begins again on an empty store, at the same time of day.
    void Reinstall() {
        Shared<GameStorage>().DeleteAll();
        const double launchTime = os.unixTimeAtLaunch;
        Relaunch();
        os.unixTimeAtLaunch = launchTime;
    }

    // Saves through the game and returns the text found in the store. A failed save is flagged,
    // but the text is still returned, so the caller's comparison then sees the earlier document.
    static std::string Written() {
        EXPECT_TRUE(Shared<GameStorage>().Save());
        return StoredSave();
    }
};

TEST_F(Save, AFreshInstallWritesTheDefaults) {
    // Before a load there is nothing worth saving: Save refuses and leaves the key unset, so that
    // defaults cannot replace a document that was not read yet.
    EXPECT_FALSE(Shared<GameStorage>().Save());
    EXPECT_FALSE(Prefs().HasKey(GameStorage::k_Path));
    LoadGame();
    EXPECT_EQ(Written(), kFreshSave);
}

TEST_F(Save, ADocumentComesBackByteForByte) {
    LoadGame(kPlayedSave);
    // CurrentHeroIndex is 1, which picks 1000403000818002; the last digits are the hero's id.
    EXPECT_EQ(Shared<Hero>().Info().id, 818002);
    EXPECT_EQ(Written(), kPlayedSave);
    EXPECT_FALSE(Prefs().HasKey(GameStorage::kDamagedPath));
}

TEST_F(Save, WhatIsAbsentOrNullGetsItsDefaultAndWhatIsUnknownIsIgnored) {
    // Covers a null list, a null object, absent members and an unknown one in a single document.
    // None of them counts as damage.
    LoadGame(R"({"playerData":{"rpg":{"Inventory":{"heroes":null},"Gear":null},"dailyReward":null,)"
             R"("resources":{"values":{"Gem":5}},"pets":[1]},"infoData":null})");
    std::string expected = kFreshSave;
    // The 7 is the length of "Gem":0 with its quotes. Gem is the single value in which the result
    // differs from a fresh save.
    EXPECT_EQ(Written(), expected.replace(expected.find(R"("Gem":0)"), 7, R"("Gem":5)"));
}

TEST_F(Save, AnUnreadableDocumentIsCopiedAsideAndNeverOverAnEarlierCopy) {
    // Three ways to be unreadable: text cut short, an unknown key among the resources, and a value
    // of the wrong type. The unknown key differs from the unknown member "pets" above, which is
    // ignored.
    const std::vector<std::string> documents{R"({"playerData":)", Changed({{"resources/values/Gold", "1"}}),
                                             Changed({{"rpg/ChapterIndex", R"("six")"}})};
    // The first document comes twice to show that an identical copy takes no second place:
    // documents[1] still lands in ".2" below.
    for (const std::string& document : {documents[0], documents[0], documents[1], documents[2]}) {
        Relaunch();
        LoadGame(document);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
        EXPECT_EQ(Written(), kFreshSave);
    }
    // Another launch, so that the copies are read from the store as a later run would find them.
    Relaunch();
    EXPECT_EQ(Prefs().GetString("local.data.damaged"), documents[0]);
    EXPECT_EQ(Prefs().GetString("local.data.damaged.2"), documents[1]);
    EXPECT_EQ(Prefs().GetString("local.data.damaged.3"), documents[2]);
}

TEST_F(Save, OnlyTheImpossiblePieceIsRepaired) {
    // The value `broken` is put at `path` of the played save; `repaired` lists how the result may
    // differ from that save. An empty list means that the repair arrives at the played value
    // itself: -1 in Gear/2 becomes 0, which is what stands there.
    struct Case {
        std::string path, broken;
        std::vector<std::pair<std::string, std::string>> repaired;
    };
    const std::string heroes = "rpg/Inventory/heroes", chosen = "rpg/CurrentHeroIndex";
    // In hero and gear numbers, the two digits ahead of the last nine are brought into range:
    // 1000499000818002 becomes 1000406000818002, and 00 becomes 01. An unknown hero is dropped
    // from the list, while an unknown or misplaced piece of gear leaves its slot emptied. When the
    // hero list shrinks to one, the chosen index 1 would point past its end, so it falls back to
    // 0.
    for (const auto& [path, broken, repaired] : std::vector<Case>{
             {chosen, "3", {{chosen, "0"}}},
             {chosen, "2", {{chosen, "0"}}},  // Still locked.
             {heroes, "[]", {{heroes, "[1000001000818001]"}, {chosen, "0"}}},
             {heroes, "[1000900000818001]", {{heroes, "[1000901000818001]"}, {chosen, "0"}}},
             {heroes, "[1000001000000777,1000403000818002]", {{heroes, "[1000403000818002]"}, {chosen, "0"}}},
             {heroes + "/1", "1000499000818002", {{heroes + "/1", "1000406000818002"}}},
             {"rpg/Gear/0", "100302000000777", {{"rpg/Gear/0", "100300000000000"}}},
             {"rpg/Gear/0", "100302000510204", {{"rpg/Gear/0", "100300000000000"}}},  // A helmet.
             {"rpg/Gear/0", "100309000510101", {{"rpg/Gear/0", "100305000510101"}}},
             {"rpg/Gear/2", "-1", {}},
             {"rpg/Inventory/gearIds/0",
              "1000277000510101",
              {{"rpg/Inventory/gearIds/0", "1000205000510101"}}},
             {"rpg/Inventory/designs", "[1,2]", {{"rpg/Inventory/designs", "[1,2,0,0,0,0]"}}},
             {"rpg/Inventory/designs", "[1,2,3,4,5,6,7]", {}},
             {"rpg/Blessing/time/1", "20261345000000", {}},
             {"rpg/ChapterIndex", "-4", {{"rpg/ChapterIndex", "0"}}},
             {"resources/values/Exp", "-700", {{"resources/values/Exp", "0"}}},
             {"dailyReward/dailyRewarded", "99", {{"dailyReward/dailyRewarded", "14"}}}}) {
        SCOPED_TRACE(path + " = " + broken);
        // Each case needs an empty store, because an earlier damaged copy is not overwritten and
        // this one would then land under another key.
        Reinstall();
        const std::string document = Changed({{path, broken}});
        LoadGame(document);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("repaired")));
        EXPECT_EQ(Written(), Changed(repaired));
        // Even a repaired document is kept aside in full, with its broken value, so that nothing
        // is lost if the repair was a poor guess.
        EXPECT_EQ(Prefs().GetString(GameStorage::kDamagedPath), document);
    }
}

// Damages the played save in up to three ways: an odd value in place of one member, up to eleven
// changed digits, and now and then a random byte. The first two mostly leave valid JSON, so that
// they get past the parser and reach the repairs.
std::string Mutated(std::mt19937& random) {
    const std::vector<std::string> oddValues{"-1",
                                             "0",
                                             "7",
                                             "255",
                                             "2147483647",
                                             "-2147483648",
                                             "9223372036854775807",
                                             "-9223372036854775808",
                                             "1e38",
                                             "null",
                                             "[]",
                                             "{}",
                                             "\"x\"",
                                             "true",
                                             "1000001000510101",
                                             "199999000818001"};
    JsonValue save = JsonValue::parse(kPlayedSave);
    // Flattening turns the tree into pairs of path and value, so that every leaf is equally likely
    // to be picked however deep it lies.
    const JsonValue leaves = save.flatten();
    auto place = JsonValue::json_pointer(std::next(leaves.begin(), random() % leaves.size()).key());
    // Without its last part the path names the surrounding object or list, so one time in five a
    // whole branch is replaced.
    if (random() % 5 == 0) place.pop_back();
    if (random() % 3 != 0) save[place] = JsonValue::parse(oddValues[random() % oddValues.size()]);

    std::string text = save.dump();
    // The new digit is 1 to 9 and not 0, since a number with a leading zero is not valid JSON. A
    // pick that hits no digit changes nothing.
    for (auto changes = random() % 12; changes > 0; --changes)
        if (char& digit = text[random() % text.size()]; std::isdigit(digit))
            digit = static_cast<char>('1' + random() % 9);
    if (random() % 20 == 0) text[random() % text.size()] = static_cast<char>(random());
    return text;
}

TEST_F(Save, MutatedDocumentsLoadIntoAPlayableGame) {
    LoadGame();
    // The fixed seed gives the same documents in every run, so a failure can be repeated; the
    // trace below prints the document.
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        const std::string document = Mutated(random);
        SCOPED_TRACE(document);
        // The first pass loads the mutated document and may report one error. The second loads
        // what the first has saved and must report none, which shows that a repair is complete
        // after one go.
        for (const bool isRepairedOne : {false, true}) {
            // Set in the first pass only; in the second, the key has to keep the repaired save.
            if (!isRepairedOne) Prefs().SetString(GameStorage::k_Path, document);
            auto& loader = NewObject().Add<LocalDataLoader>();
            loader.StartLoading();
            ASSERT_TRUE(RunUntil([&] { return loader.CanLoadScene(); }, 1));
            ASSERT_THAT(TakeErrors(), SizeIs(testing::Le(isRepairedOne ? 0u : 1u)));
            ASSERT_TRUE(Shared<GameStorage>().Save());
        }
        // Loading without an error is not enough. These lines use the loaded values as the game
        // would: stats for a battle, a level from the experience, a price for an upgrade and the
        // theme of the current chapter.
        DictionaryStats<UnitStats> battle;
        Shared<Hero>().SetGamePlayStats(battle);
        EXPECT_GT(battle.GetStatsValue(StatsType::HP), 0);
        EXPECT_GE(RPGUserInfo::Calculator(Wallet().GetValue(ResourcesType::Exp)).level, 1);
        EXPECT_GT(Shared<PlayerGear>().GetUpgradeInfo(GearType::Weapon).coinNeed, 0);
        EXPECT_NO_THROW(Shared<ChapterDatabase>().Theme(Shared<ChapterDatabase>().CurrentIndex()));
    }
}

TEST_F(Save, AWriteThatFailsSaysSoAndLeavesTheEarlierSave) {
    LoadGame(kPlayedSave);
    // Puts the played save into the store, so that there is an earlier document to survive.
    Written();
    // With a folder in its journal's place, the store can begin no write.
    const std::string journal = dataFolder.Path() + "/prefs.db-journal";
    std::filesystem::create_directory(journal);
    Progress().NextChapter();
    EXPECT_FALSE(Shared<GameStorage>().Save());
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // The engine goes down while the journal is still blocked, so that nothing it may write on the
    // way out can replace the earlier save. Errors from that moment are dropped, as they are not
    // what is tested.
    engine.reset();
    TakeErrors();
    std::filesystem::remove(journal);
    Relaunch();
    EXPECT_EQ(StoredSave(), kPlayedSave);

    EXPECT_FALSE(PrefsDataUtilities::Save(1, ""));
    EXPECT_THAT(TakeErrors(), ElementsAre("FileName is null"));
}

TEST_F(Save, AKillAtAnyMomentLeavesTheOldDocumentOrTheNew) {
    // Long enough to span many pages of the store, each of which changes with every save.
    constexpr size_t kRows = 20'000;
    // Runs in the child process and does not return. Each round raises the coins by one and fills
    // all rows with coins % 8, so a document mixed from two saves would give itself away. The
    // coins are reported after Save has succeeded, hence a reported number is one that must
    // survive. On failure, _exit leaves without running the parent's test code in the child.
    const auto saveForever = [&](int reports) {
        Relaunch();
        LoadGame();
        for (int& coins = Wallet().values[ResourcesType::Coin];;) {
            Progress().UpgradeData.assign(kRows, ++coins % 8);
            if (!Shared<GameStorage>().Save() || write(reports, &coins, sizeof coins) < 0) _exit(1);
        }
    };
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        // Closed before the fork, so that the child does not inherit an open store and the two
        // processes do not share one.
        engine.reset();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(reports[1]);

        // The parent has to give up its writing end; otherwise the pipe would stay open after the
        // child's death and the reading loop below would wait forever.
        close(reports[1]);
        int reported = 0;
        const auto readReport = [&] { return read(reports[0], &reported, sizeof reported) > 0; };
        // Blocks until the first save is done, so that the kill falls among later ones and there
        // is a document to find.
        EXPECT_TRUE(readReport());
        // Up to 40 ms, so that the kill hits a different point of a save in each round.
        usleep(random() % 40'000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, which leaves the last report in `reported`.
        while (readReport()) {
        }
        close(reports[0]);

        Relaunch();
        LoadGame();
        const int coins = Wallet().GetValue(ResourcesType::Coin);
        // The kill can fall between a finished save and its report. If 137 was reported last, the
        // store may hold 137 or 138, but nothing older.
        ASSERT_THAT(coins, testing::AnyOf(reported, reported + 1));
        // With 138 coins every row must be 2; a single 1 would be a leftover of the save before.
        ASSERT_EQ(Progress().UpgradeData, std::vector<std::uint8_t>(kRows, coins % 8));
    }
}

TEST_F(Save, RedDotsKeepTheirOrderAcrossLaunches) {
    using enum DotNotificationType;
    Object badge;
    std::vector<bool> changes;
    auto& dots = Shared<DotNotificationManager>();
    dots.OnChanged.Subscribe(badge, [&](DotNotificationType, bool isOn) { changes.push_back(isOn); });
    // Hiding a dot that is not on raises no change.
    dots.Hide(Gear);
    // DailyReward is shown twice: each call raises a change, but the stored list below has one
    // entry for it.
    for (auto type : {DailyReward, Gear, Upgrades, DailyReward})
        dots.Show(type);
    dots.Hide(Gear);
    dots.Save();
    EXPECT_THAT(changes, ElementsAre(true, true, true, true, false));

    Relaunch();
    EXPECT_EQ(Prefs().GetString("user.dot_notification"), R"([{"type":4,"value":0},{"type":1,"value":0}])");
    Shared<DotNotificationManager>().Initialization();
    EXPECT_TRUE(Shared<DotNotificationManager>().GetData(Upgrades));
    EXPECT_FALSE(Shared<DotNotificationManager>().GetData(Gear));

    // A list that is cut short is dropped as a whole, along with the dots that were on before.
    Prefs().SetString("user.dot_notification", R"([{"type":1},{"ty)");
    Shared<DotNotificationManager>().Initialization();
    EXPECT_FALSE(Shared<DotNotificationManager>().GetData(Upgrades));
}

}  // namespace
}  // namespace mm
