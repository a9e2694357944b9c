#pragma once

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "model/save/RecordJson.h"

// Records in the preferences, each as a RecordJson text under a key. Include it from source files only.
namespace mm::PrefsDataUtilities {

// None when nothing is stored under the key, or nothing readable.
template <class Record>
std::optional<Record> Load(std::string_view key) {
    if (!Prefs().HasKey(key)) return {};
    try {
        std::vector<std::string> repairs;
        return RecordJson::FromText<Record>(Prefs().GetString(key), repairs);
    } catch (const RecordJson::Unreadable&) {
        return {};
    }
}

// These write to the disk at once, and tell whether that worked; a failure is logged.
inline bool SaveFile(std::string text, std::string_view key) {
    Prefs().SetString(key, std::move(text));
    return Prefs().Save();
}

template <class Record>
bool Save(const Record& record, std::string_view key) {
    if (!key.empty()) return SaveFile(RecordJson::ToText(record), key);
    Log::Error("FileName is null");
    return false;
}

inline bool Delete(std::string_view key) {
    Prefs().DeleteKey(key);
    return Prefs().Save();
}

}  // namespace mm::PrefsDataUtilities
