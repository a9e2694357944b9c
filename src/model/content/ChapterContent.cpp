/*
 * Turns the authored enemies and chapters into assets in the store. LoadEnemies registers a unit
 * for each skin of each enemy and keeps them by name; LoadChapters then has ReadMatch look those
 * names up, so the enemies must be loaded first. A chapter's skinIndex picks the same skin for all
 * its enemies, and its strength curve gives one factor for each wave.
 */
#include "engine/core/Shared.h"
#include "model/chapter/ChapterDatabase.h"
#include "model/content/ContentLoader.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(UnitInfo, (), (id, isBoss))

// A chapter as it is authored: its enemies by name, and one curve for their strength.
struct ChapterFile {
    // With less, losing the first wave would cost coins.
    static constexpr int kLowestCoinBase = 4;

    std::string themeName;
    Json mainMenuObject;
    Json mapObject;
    int skinIndex = 0;
    int coinBase = 0;
    int expBase = 0;
    int expMultiplier = 0;
    // Of the first wave, and the fraction of that which each later wave adds.
    float strength = 1;
    float strengthPerWave = 0;
    // A wave is a list of matches, and a match a list of names.
    Json waves;

    // Grows in a straight line from the first wave, which is wave 0, and does not compound. With
    // strength 2 and strengthPerWave 0.1, wave 3 gets 2 * (1 + 0.3) = 2.6.
    float StrengthAt(size_t wave) const {
        return strength * (1 + strengthPerWave * static_cast<float>(wave));
    }
    void Check(const Json& json) const;
};
BOOST_DESCRIBE_STRUCT(ChapterFile, (),
                      (themeName, mainMenuObject, mapObject, skinIndex, coinBase, expBase, expMultiplier,
                       strength, strengthPerWave, waves))

namespace {

using namespace content;

// Every body has a skin for each theme. An enemy's id is that of its first skin; the others follow.
constexpr int kSkinCount = 5;

}  // namespace

void ChapterFile::Check(const Json& json) const {
    for (const char* name : {"themeName", "mainMenuObject", "mapObject"})
        RequireText(json[name]);
    // These may be left out, as an absent member counts as 0 here. Together with the bound below,
    // skinIndex stays within 0 to 4, which ReadMatch needs to find a skin.
    for (const char* name : {"skinIndex", "expBase", "expMultiplier", "strengthPerWave"})
        RequireNotNegative(json[name]);
    RequirePositive(json["strength"]);
    json["skinIndex"].Require(skinIndex < kSkinCount, "is not a skin that the bodies have");
    json["coinBase"].Require(coinBase >= kLowestCoinBase, "must be 4 or more, or a reward could be negative");

    const std::vector<Json> allWaves = RequireItems(json["waves"]);
    for (const Json& wave : allWaves) {
        wave.Require(RequireItems(wave).size() <= EnemyWave::kMostMatches,
                     "has more matches than the wave bar shows");
        for (const Json& match : RequireItems(wave))
            match.Require(RequireItems(match).size() <= EnemyMatch::kSlotCount,
                          "has more enemies than slots");
    }
    // RequireItems has refused an empty list, so there is a last wave to look at.
    allWaves.back().Require(allWaves.back().Items().size() == 1,
                            "must have one match, which ends the chapter");
}

void ContentLoader::LoadEnemies() {
    const Json file = File("enemies");
    for (const std::string& name : file.MemberNames()) {
        for (int skin = 0; skin < kSkinCount; ++skin) {
            auto enemy = std::make_unique<UnitInfo>();
            ReadMembers(file[name], *enemy, {"graphic", "baseAttributes", "rear"});
            ReadUnit(file[name], *enemy);
            // Must come before Register, which makes the store's key from the id. An enemy
            // authored with id 100 takes 100 to 104, so the next one can start at 105 at the
            // earliest; an overlap is refused as taken.
            enemy->id += skin;
            enemy->skinIndex = skin;
            enemies[name].skins.emplace_back(Register(file[name], std::move(enemy)));
        }
        enemies[name].rear = file[name]["rear"].Or(false);
    }
}

EnemyMatch ContentLoader::ReadMatch(const Json& names, int skinIndex, float strength) const {
    EnemyMatch match;
    int frontSlot = 0;
    // Front enemies fill the slots from 0 upwards and rear ones from the last slot down, each in
    // the order of their names. Front, rear, front gives slot 0, the last slot and slot 1. The two
    // ends cannot cross while a match has no more than kSlotCount names.
    int rearSlot = EnemyMatch::kSlotCount - 1;
    for (const Json& name : names.Items()) {
        const auto found = enemies.find(name.As<std::string>());
        name.Require(found != enemies.end(), "is not a known enemy");
        const Ref<UnitInfo> enemy = found->second.skins.at(static_cast<size_t>(skinIndex));
        // A single boss makes the whole match a boss wave.
        match.isBossWave |= enemy->isBoss;
        match.enemies.push_back({enemy, strength, found->second.rear ? rearSlot-- : frontSlot++});
    }
    return match;
}

void ContentLoader::LoadChapters() {
    auto& themes = Shared<ChapterDatabase>().chapterThemes;
    for (const Json& json : Folder("chapters")) {
        const auto file = json.As<ChapterFile>();
        auto& theme =
            store.Register("theme/" + std::to_string(themes.size()), std::make_unique<ChapterTheme>());
        theme.themeName = file.themeName;
        theme.mainMenuObject = TemplateKey(file.mainMenuObject);
        theme.mapObject = TemplateKey(file.mapObject);

        auto chapter = std::make_unique<ChapterData>();
        // The id comes from the chapter's place among the files, so a file added in between shifts
        // the ids of all later ones. It must be taken before the theme is appended below, or the
        // first chapter would not get kFirstId.
        chapter->id = ChapterData::kFirstId + static_cast<int>(themes.size());
        chapter->theme = themes.emplace_back(theme);
        chapter->coinBase = file.coinBase;
        chapter->expBase = file.expBase;
        chapter->expMultiplier = file.expMultiplier;
        for (const Json& matches : file.waves.Items()) {
            // Read before the new wave is appended, so that the first wave counts as 0.
            const float strength = file.StrengthAt(chapter->waves.size());
            EnemyWave& wave = chapter->waves.emplace_back();
            for (const Json& names : matches.Items())
                wave.matches.push_back(ReadMatch(names, file.skinIndex, strength));
        }
        Register(json, std::move(chapter));
    }
}

}  // namespace mm
