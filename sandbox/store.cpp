/*
 * Keeps JSON documents in one SQLite table and writes back only those whose text changed. Edit
 * reads a row into `_open` on first use and hands out a reference, and WriteChanges compares each
 * open document with its stored text. Transact empties `_open` before the work and writes inside
 * the same database transaction, so references from Find and Edit must not outlive it.
 */
#include "sandbox/store.h"

namespace sandbox {

Store::Store(const std::filesystem::path& file)
    : _database(file.empty() ? platform::Database::InMemory() : platform::Database(file))
{
    // This survives a kill at any moment, and spares the frame a wait for the disk at every request.
    _database.Execute("PRAGMA journal_mode = WAL");
    _database.Execute("PRAGMA synchronous = NORMAL");
    _database.Execute("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id TEXT, json TEXT, UNIQUE (kind, id))");
}

void Store::Transact(const std::function<void()>& work)
{
    // Cleared at the start, so edits left by work that threw cannot be written by the next
    // transaction.
    _open.clear();
    _database.Transact([&] {
        work();
        WriteChanges();
    });
}

Json* Store::Find(std::string_view kind, std::string_view id)
{
    Json& document = Edit(kind, id);
    return document.IsNull() ? nullptr : &document;
}

Json& Store::Edit(std::string_view kind, std::string_view id)
{
    const auto [entry, isNew] = _open.try_emplace({std::string(kind), std::string(id)});
    Document& document = entry->second;
    if (isNew) {
        for (const auto& row : _database.Query("SELECT json FROM documents WHERE kind = ? AND id = ?", {kind, id}))
            document = {Json::Parse(row["json"].AsString()), row["json"].AsString()};
    }
    return document.Value;
}

std::vector<std::string> Store::Ids(std::string_view kind)
{
    // Written first, so that the query sees documents created or removed in this transaction.
    WriteChanges();
    std::vector<std::string> ids;
    for (const auto& row : _database.Query("SELECT id FROM documents WHERE kind = ? ORDER BY rowid", {kind}))
        ids.push_back(row["id"].AsString());
    return ids;
}

int Store::NextNumber(std::string_view name)
{
    Json& counter = Edit("counter", name);
    counter = counter.IntOr(0) + 1;
    return counter.AsInt();
}

void Store::Trim(std::string_view kind, int keep)
{
    // LIMIT -1 means no limit: keeping 2 of rowids 1 to 5 deletes 1, 2 and 3.
    _database.Execute("DELETE FROM documents WHERE rowid IN "
                      "(SELECT rowid FROM documents WHERE kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {kind, keep});
}

void Store::WriteChanges()
{
    for (auto& [key, document] : _open) {
        std::string text = document.Value.IsNull() ? "" : document.Value.Write();
        if (text == document.StoredText)
            continue;
        // Empty text stands for null. A missing document that stays null matches its empty stored
        // text and never gets here.
        if (text.empty())
            _database.Execute("DELETE FROM documents WHERE kind = ? AND id = ?", {key.first, key.second});
        else
            _database.Execute("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                {key.first, key.second, text});
        document.StoredText = std::move(text);
    }
}

}  // namespace sandbox
