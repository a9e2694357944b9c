#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace mm {

// Small values that last from one launch to the next, in an SQLite file. Changes are held in memory until
// Save, which the engine also calls at every loss of focus and at the end.
class Preferences {
public:
    // A file that cannot be opened is moved aside, and the store starts empty. One that is only locked
    // throws.
    explicit Preferences(const std::string& path);

    // The fallback stands in for a value that is absent or of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes all changes or none. After a failure, which is logged, they wait for the next Save.
    bool Save();

private:
    using Value = std::variant<std::int64_t, double, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Open(const std::string& path);
    void WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
};

// The launch's store.
Preferences& Prefs();

}  // namespace mm
