#pragma once

#include <string>
#include <vector>

#include "model/save/UserData.h"

namespace mm {

// Reads and writes the save: one JSON document in the preferences that holds the records of PlayerData,
// InfoData and RemoteData. The launch's one is Shared<GameStorage>().
//
// A document that cannot be read, or that needs repair, is first copied to a key of its own that begins with
// kDamagedPath, so that nothing a player has earned is ever overwritten for good.
class GameStorage final : public Object {
public:
    static constexpr const char* k_Path = "local.data";
    static constexpr const char* kDamagedPath = "local.data.damaged";

    // At start-up: Load, and VerifyData once the clock runs.
    void Load();
    void VerifyData();
    bool IsExits() const;

    // A save point. It does nothing before VerifyData. False when nothing was written; the earlier
    // document is whole then.
    bool Save();

    // For developer tools. EditorSave writes the records as they are, at any time.
    bool EditorSave();
    void Delete();
    void DeleteAll();

private:
    // What has had to be repaired since Load.
    std::vector<std::string> repairs;
};

}  // namespace mm
