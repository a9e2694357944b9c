/*
 * Runs the loaders in a fixed order and holds the checks that they share. Each loader reads its
 * files, blames the exact Json value for whatever is wrong, and puts assets into the store under
 * unique ids. Names of templates are only collected on the way; RequireTemplates looks them up
 * later, once the templates have been registered.
 */
#include "model/content/ContentLoader.h"

#include "engine/core/Files.h"
#include "model/save/DataUtility.h"

namespace mm {

GameContent GameContent::Load(AssetStore& store, const FileSource& files) {
    ContentLoader loader(store, files);
    // The order matters: LoadHeroes compares its star bonuses with the table that LoadTables
    // fills, and LoadChapters finds its enemies by the names that LoadEnemies has kept.
    loader.LoadTables();
    loader.LoadCards();
    loader.LoadHeroes();
    loader.LoadGear();
    loader.LoadEnemies();
    loader.LoadChapters();

    GameContent content;
    content.templateKeys = loader.TakeTemplateKeys();
    return content;
}

void GameContent::RequireTemplates(const AssetStore& store) const {
    for (const Json& key : templateKeys)
        key.Require(store.Contains(key.As<std::string>()), "is not a known template");
}

std::vector<Json> ContentLoader::Folder(const std::string& name) const {
    std::vector<Json> found;
    for (const std::string& file : ListAssets("content/" + name, ".json"))
        found.push_back(File(name + "/" + file));
    if (found.empty()) throw ContentError("content/" + name + ": must hold at least one file");
    return found;
}

std::string ContentLoader::RequireFreeId(const Json& source, int id) const {
    source["id"].Require(id > 0 && id < DataUtility::k_Id,
                         "must be a number of at most nine digits, above 0");
    std::string key = std::to_string(id);
    // All kinds of content share these plain number keys, so a hero and an enemy cannot have the
    // same id. Keys such as "deck/7" have a prefix and never clash with them.
    source["id"].Require(!store.Contains(key), key + " is taken already");
    return key;
}

std::string ContentLoader::TemplateKey(const Json& json) {
    content::RequireText(json);
    // Keeps the Json and not just its text, so that a failure in RequireTemplates can still point
    // to the place in the file.
    return templateKeys.emplace_back(json).As<std::string>();
}

void ContentLoader::ReadUnit(const Json& json, UnitInfo& unit) {
    const Json attributes = json["baseAttributes"];
    content::RequirePositive(attributes["HP"]);
    content::RequirePositive(attributes["Attack"]);
    // Defense may be 0, unlike HP and Attack, but it has to be written down.
    attributes.Require(attributes.Has("Defense"), "must have a Defense");
    unit.baseAttributes = content::ReadAttributes(attributes);
    unit.graphic = TemplateKey(json["graphic"]);
}

namespace content {

void RequireText(const Json& json) {
    json.Require(!json.As<std::string>().empty(), "must not be empty");
}

void RequirePositive(const Json& json) {
    json.Require(json.As<float>() > 0, "must be above 0");
}

void RequireNotNegative(const Json& json) {
    json.Require(json.Or(0.0f) >= 0, "must not be negative");
}

std::vector<Json> RequireItems(const Json& json) {
    std::vector<Json> items = json.Items();
    json.Require(!items.empty(), "must not be empty");
    return items;
}

void RequireModifier(const Json& json) {
    json["statsType"].Require(!IsCounter(json["statsType"].As<StatsType>()), "must not be a counter");
}

std::vector<StatsAttribute> ReadAttributes(const Json& json) {
    std::vector<StatsAttribute> attributes;
    for (const std::string& name : json.MemberNames()) {
        const Json value = json[name];
        const auto type = EnumFromName<StatsType>(name);
        // An unknown name gives no type and fails here, which is what makes reading *type below
        // valid.
        value.Require(type && !IsCounter(*type), "is not a stat that a unit can be given");
        RequireNotNegative(value);
        // Only these two stats have an upper bound: a Dodge of 0.9 passes and a Dodge of 1 does
        // not.
        if (type == StatsType::Dodge || type == StatsType::Damage_Reduction)
            value.Require(value.As<float>() < 1, "must be below 1, or a fight would never end");
        attributes.push_back({*type, value.As<float>()});
    }
    return attributes;
}

bool IsCounter(StatsType type) {
    return type == StatsType::Kill_Count || type == StatsType::Attack_Count;
}

}  // namespace content
}  // namespace mm
