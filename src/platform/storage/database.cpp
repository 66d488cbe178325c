/*
 * Runs SQL through one SQLite connection and turns rows into JSON objects. Query prepares, binds,
 * steps and collects; Execute builds on it, while ExecuteScript hands a whole script to SQLite.
 * Their status codes go to Check, which turns a failure into an exception, and Transact relies on
 * that to undo its work.
 */
#include "platform/storage/database.h"

#include "platform/storage/files.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {
namespace {

using base::Json;

constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Json& value)
{
    if (value.IsNull())
        return sqlite3_bind_null(statement, index);
    // Booleans are stored as 1 or 0 and come back as integers. Integers are taken before other
    // numbers so that they stay exact in 64 bits.
    if (value.IsBool() || value.IsInteger())
        return sqlite3_bind_int64(statement, index, value.IsBool() ? value.AsBool() : value.AsInt64());
    if (value.IsNumber())
        return sqlite3_bind_double(statement, index, value.AsDouble());
    // SQLITE_TRANSIENT makes SQLite copy this text, which is gone when the function returns.
    const std::string text = value.IsString() ? value.AsString() : value.Write();
    return sqlite3_bind_text64(statement, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

Json ReadRow(sqlite3_stmt* statement)
{
    Json row = Json::Object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file)
{
    // SQLite would give a new file permissions that follow the umask, so it is made private first.
    MakePrivateFile(file);
    Open(file.c_str());
}

Database Database::InMemory()
{
    Database database;
    database.Open(":memory:");
    return database;
}

void Database::Open(const char* name)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(name, &connection);
    // SQLite can hand out a connection even when opening fails. Owning it before the check closes
    // it on a throw and lets Check read its message.
    _connection = {connection, sqlite3_close};
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

std::vector<Json> Database::Query(std::string_view sql, Arguments arguments)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Finalizes on a throw too; sqlite3_close refuses a connection that still has statements.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> closer(statement, sqlite3_finalize);
    if (sqlite3_bind_parameter_count(statement) != std::ssize(arguments))
        throw base::Error(fmt::format("\"{}\" does not take {} arguments", sql, arguments.size()));
    int index = 0;
    for (const Json& argument : arguments)
        Check(Bind(statement, ++index, argument));

    std::vector<Json> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

int Database::Execute(std::string_view sql, Arguments arguments)
{
    Query(sql, arguments);
    return sqlite3_changes(_connection.get());
}

void Database::ExecuteScript(const std::string& sql)
{
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work)
{
    // Autocommit is off inside a transaction, so a nested call sets a savepoint instead. BEGIN
    // IMMEDIATE asks for the write lock at once: a busy database fails here, before `work` has
    // run.
    const bool isOutermost = sqlite3_get_autocommit(_connection.get());
    ExecuteScript(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
    try {
        work();
        // Inside the try, so that a failed COMMIT is rolled back as well.
        ExecuteScript(isOutermost ? "COMMIT" : "RELEASE work");
    } catch (...) {
        // Unchecked, because after some failures SQLite has already rolled back.
        const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work";
        // ROLLBACK TO leaves its savepoint open, which is why a RELEASE follows it.
        sqlite3_exec(_connection.get(), undo, nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const
{
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    const std::string reason = sqlite3_errmsg(_connection.get());
    // Preferences sets a file aside on this error type, so a locked or full database must not
    // raise it.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        throw DamagedDatabaseError(reason);
    throw base::Error("Database: " + reason);
}

}  // namespace platform
