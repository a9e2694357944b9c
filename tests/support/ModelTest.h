#pragma once

#include "engine/prefs/Preferences.h"
#include "model/content/GameContent.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/GameStorage.h"
#include "model/startup/LocalDataLoader.h"
#include "support/EngineTest.h"

namespace mm {

// A launch with the shipped content and a loaded save, but no screens.
class ModelTest : public EngineTest {
protected:
    // Loads as the loading screen does; from `document`, if one is given.
    void LoadGame(std::optional<std::string> document = {}) {
        if (document) Prefs().SetString(GameStorage::k_Path, *document);
        GameContent::Load(Shared<AssetStore>());
        auto& loader = NewObject().Add<LocalDataLoader>();
        loader.StartLoading();
        ASSERT_TRUE(RunUntil([&] { return loader.CanLoadScene(); }, 1));
    }

    static RPGData& Progress() { return Shared<PlayerData>().GetRPG(); }
    static PlayerResources& Wallet() { return Shared<PlayerData>().GetPlayerResources(); }
    static std::string StoredSave() { return Prefs().GetString(GameStorage::k_Path); }

    template <class T>
    static T& Authored(int id) {
        return Shared<AssetStore>().Get<T>(std::to_string(id));
    }
};

}  // namespace mm
