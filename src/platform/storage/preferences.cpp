/*
 * Keeps the preferences in a map and writes them to an SQLite table on request. The first use
 * builds the Store, which loads the rows; after that, getters and setters touch only memory, and
 * the set of changed keys tells Save what to write. Close drops the Store, so the next use loads
 * from whatever data folder is then set.
 */
#include "platform/storage/preferences.h"

#include "base/log.h"
#include "platform/storage/database.h"
#include "platform/storage/folders.h"

#include <cmath>
#include <map>
#include <set>

namespace platform::Preferences {
namespace {

namespace fs = std::filesystem;
using base::Json;

/// The entries in memory, and the file behind them.
class Store {
public:
    // An opening failure stops here and the store goes on in memory alone. Save then fails once
    // something has changed.
    Store()
    {
        try {
            LoadOrSetAside(Folders::Data() / "preferences.db");
        } catch (const std::exception& exception) {
            base::LogException(exception, "The preferences cannot be opened, so nothing will be saved");
        }
    }

    const Json& Get(std::string_view key) const
    {
        static const Json missing;
        const auto entry = _entries.find(key);
        return entry != _entries.end() ? entry->second : missing;
    }

    /// Null deletes the entry.
    void Set(std::string_view key, Json value)
    {
        // Noted for null as well, because Save has to delete that row.
        _changed.emplace(key);
        _entries[std::string(key)] = std::move(value);
    }

    void Clear()
    {
        // The keys are noted before the map is emptied. Save then finds null for them and deletes
        // their rows.
        for (const auto& [key, value] : _entries)
            _changed.insert(key);
        _entries.clear();
    }

    void Save()
    {
        if (_changed.empty())
            return;
        if (!_database)
            throw base::Error("their file is not open");
        _database->Transact([this] {
            for (const std::string& key : _changed)
                Write(key, Get(key));
        });
        // Reached only after the commit. If the second of three writes throws, none is stored and
        // all three keys remain for the next Save.
        _changed.clear();
    }

private:
    void LoadOrSetAside(const fs::path& file)
    {
        // Only damage leads to a new file; other errors, such as a lock, pass to the constructor.
        // Load's connection is closed before the catch runs, so the file is no longer in use when
        // it is renamed.
        try {
            Load(file);
        } catch (const DamagedDatabaseError& error) {
            base::LogError("The preferences in {} are damaged ({}). The file is kept as {} and a new one is begun.",
                file.string(), error.what(), SetAside(file).filename().string());
            Load(file);
        }
    }

    // The value column has no declared type, so SQLite keeps 2.0 a float and 2 an integer, which
    // the getters tell apart.
    void Load(const fs::path& file)
    {
        Database database(file);
        if (database.Query("PRAGMA quick_check").at(0)["quick_check"] != "ok")
            throw DamagedDatabaseError("it fails its check");
        // Deleted tokens must not linger in free pages.
        database.ExecuteScript("PRAGMA secure_delete = ON;"
                               "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value NOT NULL)");
        for (const Json& row : database.Query("SELECT key, value FROM entries"))
            _entries[row["key"].TextOr("")] = row["value"];
        // Kept only once all rows are loaded, so a failed load leaves no database to save to.
        _database = std::move(database);
    }

    static fs::path SetAside(const fs::path& file)
    {
        fs::path aside;
        // Looks for a free name, as the rename would replace an existing file: if damaged-1 is
        // taken, damaged-2 is tried.
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", file.string(), number);
        fs::rename(file, aside);
        return aside;
    }

    void Write(const std::string& key, const Json& value)
    {
        if (value.IsNull())
            _database->Execute("DELETE FROM entries WHERE key = ?", {key});
        else
            _database->Execute("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
    }

    std::optional<Database> _database;
    std::map<std::string, Json, std::less<>> _entries;
    std::set<std::string> _changed;
};

std::optional<Store> openStore;

Store& TheStore()
{
    return openStore ? *openStore : openStore.emplace();
}

}  // namespace

int GetInt(std::string_view key, int fallback)
{
    const Json& value = TheStore().Get(key);
    return value.IsInteger() ? value.IntOr(fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Json& value = TheStore().Get(key);
    return value.Kind() == base::JsonKind::Double ? value.AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const Json& value = TheStore().Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value)
{
    TheStore().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    // The file cannot hold NaN, and one such entry would fail every later save.
    TheStore().Set(key, std::isnan(value) ? 0.0 : static_cast<double>(value));
}

void SetString(std::string_view key, std::string_view value)
{
    TheStore().Set(key, value);
}

bool HasKey(std::string_view key)
{
    return !TheStore().Get(key).IsNull();
}

void DeleteKey(std::string_view key)
{
    // A missing key is not noted as changed, which spares Save a write.
    if (HasKey(key))
        TheStore().Set(key, nullptr);
}

void DeleteAll()
{
    TheStore().Clear();
}

bool Save()
{
    try {
        // Looks at openStore itself, as TheStore would open the file with nothing to save.
        if (openStore)
            openStore->Save();
        return true;
    } catch (const std::exception& exception) {
        base::LogException(exception, "The preferences were not saved");
        return false;
    }
}

void Close()
{
    openStore.reset();
}

}  // namespace platform::Preferences
