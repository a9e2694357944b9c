#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"

namespace mm {

// The game's data in content/: cards, heroes, gear, enemies, chapters and the tables.
class GameContent {
public:
    // Gives a file by its path below the assets folder.
    using FileSource = std::function<Json(const std::string& path)>;

    // Reads and checks it all. What has an id goes into the store, the tables into their Shared<T>().
    // Throws a ContentError that names the file, the member and what is wrong.
    static GameContent Load(AssetStore& store, const FileSource& files = Json::LoadAsset);

    // Checks that each body, arena and island that the content names has been registered.
    void RequireTemplates(const AssetStore& store) const;

private:
    std::vector<Json> templateKeys;
};

}  // namespace mm
