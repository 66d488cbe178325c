#pragma once

#include "base/error.h"
#include "base/json.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

/// The file is no database, or its content is broken; as opposed to being locked, read-only or out of space.
class DamagedDatabaseError : public base::Error {
public:
    using Error::Error;
};

/// An SQLite database. Every failure throws. Values go in and come out as JSON scalars; a list or object is stored
/// as its JSON text.
///
///     for (const base::Json& row : database.Query("SELECT name FROM users WHERE level > ?", {level}))
///         names.push_back(row["name"].AsString());
class Database {
public:
    using Arguments = std::initializer_list<base::Json>;

    /// Makes the file when it is missing. Only its owner can read it.
    explicit Database(const std::filesystem::path& file);
    static Database InMemory();

    /// Runs one statement with the arguments in place of its "?" marks, and returns an object for each row.
    std::vector<base::Json> Query(std::string_view sql, Arguments arguments = {});
    /// The same for a statement that writes. Returns how many rows it changed.
    int Execute(std::string_view sql, Arguments arguments = {});
    /// Runs several statements that take no arguments.
    void ExecuteScript(const std::string& sql);

    /// Everything that `work` writes reaches the disk, or nothing does if it throws. May be nested.
    void Transact(const std::function<void()>& work);

private:
    Database() = default;

    void Open(const char* name);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, nullptr};
};

}  // namespace platform
