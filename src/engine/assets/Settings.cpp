/*
 * Joins the two settings files into one Json that callers share.
 */
#include "engine/assets/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Shared.h"

namespace mm {
namespace {

struct LoadedSettings {
    LoadedSettings() {
        const std::string path = DataPath("settings.json");
        // The member's initializer has run by now, so there is a base to patch.
        if (const auto text = ReadFile(path)) json = json.Patched(Json::Parse(*text, path));
    }

    Json json = Json::LoadAsset("content/settings.json");
};

}  // namespace

const Json& Settings() {
    return Shared<LoadedSettings>().json;
}

}  // namespace mm
