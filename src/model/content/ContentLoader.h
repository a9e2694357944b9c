#pragma once

#include <map>

#include "model/cards/CardModifier.h"
#include "model/chapter/ChapterData.h"
#include "model/content/GameContent.h"

namespace mm {

// The work behind GameContent::Load. Each kind of content has a source file of its own, and may refer to
// the kinds that are loaded before it.
class ContentLoader {
public:
    ContentLoader(AssetStore& store, const GameContent::FileSource& files) : store(store), files(files) {}

    void LoadTables();
    void LoadCards();
    void LoadHeroes();
    void LoadGear();
    void LoadEnemies();
    void LoadChapters();

    std::vector<Json> TakeTemplateKeys() { return std::move(templateKeys); }

private:
    Json File(const std::string& name) const { return files("content/" + name + ".json"); }
    // The files of a folder, in the order of their names. There is at least one.
    std::vector<Json> Folder(const std::string& name) const;

    // Puts an asset into the store under its id, which `source` is blamed for.
    template <std::derived_from<IdentityData> T>
    T& Register(const Json& source, std::unique_ptr<T> asset, std::vector<std::string> labels = {}) {
        const std::string key = RequireFreeId(source, asset->id);
        return store.Register(key, std::move(asset), std::move(labels));
    }
    std::string RequireFreeId(const Json& source, int id) const;
    std::string TemplateKey(const Json& json);

    void ReadUnit(const Json& json, UnitInfo& unit);
    std::vector<Ref<CardModifier>> ReadCardList(const Json& json) const;
    EnemyMatch ReadMatch(const Json& names, int skinIndex, float strength) const;

    AssetStore& store;
    const GameContent::FileSource& files;
    std::vector<Json> templateKeys;
    std::map<std::string, Ref<CardModifier>> cards;
    struct Enemy {
        std::vector<Ref<UnitInfo>> skins;
        // It takes the arena's slots from the back.
        bool rear = false;
    };
    std::map<std::string, Enemy> enemies;
};

BOOST_DESCRIBE_STRUCT(StatsModifier, (),
                      (statsType, modifierType, effectType, changeType, value, statsEffectText))

// Checks that the kinds of content share.
namespace content {

void RequireText(const Json& json);
void RequirePositive(const Json& json);
// Lets an absent member pass.
void RequireNotNegative(const Json& json);
std::vector<Json> RequireItems(const Json& json);
void RequireModifier(const Json& json);

// From {"HP": 400, "Attack": 50}.
std::vector<StatsAttribute> ReadAttributes(const Json& json);
// The battle makes these stats itself, when a condition first watches them.
bool IsCounter(StatsType type);

}  // namespace content
}  // namespace mm
