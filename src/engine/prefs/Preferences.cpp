/*
 * Keeps settings in memory and mirrors them to one SQLite table. Opening reads the rows into a
 * map; the getters look only at that map, while setting and deleting change it and note the key.
 * Save writes the noted keys in one transaction, taking each key's present state from the map, and
 * forgets them only after success. SQLite failures travel as exceptions to the constructor or to
 * Save, which decide what becomes of the data.
 */
#include "engine/prefs/Preferences.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace mm {
namespace {

// Owns one prepared statement and turns each failure to prepare, bind or step into an exception.
// It cannot be copied, as two owners would finalize the same statement twice.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        if (!database) throw std::runtime_error("the store is not open");
        // If this throws, the destructor does not run, but SQLite leaves the statement null on
        // failure, so nothing leaks.
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite makes no copy: the string must stay alive and unchanged
        // until the statement has been stepped. The explicit size keeps zero bytes inside the
        // text.
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row to read.
    bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }
    int Type(int column) const { return sqlite3_column_type(statement, column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }
    double Real(int column) const { return sqlite3_column_double(statement, column); }
    std::string Text(int column) const {
        // The pointer is fetched before the byte count, in the order SQLite asks for. It is null
        // for an empty blob, which becomes an empty string.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
    }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw std::runtime_error(sqlite3_errmsg(database));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

// Takes the first free name, so earlier copies survive: "p.damaged", then "p.damaged2", then
// "p.damaged3". If the rename fails, it throws, and the constructor fails with it.
std::string MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
        aside = fmt::format("{}.damaged{}", path, copy);
    std::filesystem::rename(path, aside);
    return aside;
}

}  // namespace

Preferences::Preferences(const std::string& path) : database(nullptr, sqlite3_close) {
    try {
        Open(path);
    } catch (const std::runtime_error& error) {
        // A lock says nothing about the state of the file, so the file stays where it is.
        if (sqlite3_errcode(database.get()) == SQLITE_BUSY)
            throw std::runtime_error(fmt::format("{} is locked by another program", path));
        // The connection has to be closed before the file is renamed, and rows read before the
        // failure must not mix with the new store.
        database.reset();
        values.clear();
        // The file is moved while the arguments are evaluated, so the second Open finds nothing at
        // the path and creates a new store.
        Log::Error("The preferences could not be opened ({}) and were moved to {}", error.what(),
                   MoveAside(path));
        Open(path);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? ToInt(static_cast<double>(*value)) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // Whole numbers are accepted here, but not the reverse: a stored 3 reads as 3.0, while GetInt
    // on a stored 2.5 gives the fallback.
    if (const auto* whole = Find<std::int64_t>(key)) return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key notes nothing, so Save has no work from it.
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    // The old map lives until the loop ends, though `values` is already empty.
    for (const auto& [key, value] : std::exchange(values, {}))
        changedKeys.emplace(key);
}

bool Preferences::Save() {
    if (changedKeys.empty()) return true;
    try {
        WriteChanges();
        changedKeys.clear();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences could not be written: {}", error.what());
        // Ends the half-done transaction, or the next BEGIN would fail. When BEGIN itself failed
        // there is nothing to roll back, and the error from this call is ignored.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value causes no write. Variants of different types are unequal, so replacing the
    // integer 1 by the float 1 still counts as a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Preferences::Open(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is checked and gets closed either way.
    database.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));

    // Somebody may be reading the file from outside.
    constexpr int kPatienceInMilliseconds = 500;
    sqlite3_busy_timeout(opened, kPatienceInMilliseconds);
    Statement(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
    for (Statement rows(opened, "SELECT key, value FROM prefs"); rows.Step();) {
        // The type is asked for before the value is read, as SQLite leaves it undefined after a
        // conversion. A null counts as an absent key, and a blob is read as a string.
        switch (rows.Type(1)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: values[rows.Text(0)] = rows.Integer(1); break;
            case SQLITE_FLOAT: values[rows.Text(0)] = rows.Real(1); break;
            default: values[rows.Text(0)] = rows.Text(1);
        }
    }
}

void Preferences::WriteChanges() {
    // Takes the write lock at once, so another writer is noticed before any change is made.
    Statement(database.get(), "BEGIN IMMEDIATE").Step();
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        const bool deleted = found == values.end();
        Statement change(database.get(), deleted ? "DELETE FROM prefs WHERE key = ?"
                                                 : "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
        change.Bind(1, key);
        // The variant's type picks the Bind overload, and with it the stored type that Open will
        // see. The DELETE has no second parameter to bind.
        if (!deleted) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
        change.Step();
    }
    Statement(database.get(), "COMMIT").Step();
}

Preferences& Prefs() {
    return Shared<Preferences>();
}

}  // namespace mm
