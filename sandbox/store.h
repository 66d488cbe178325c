#pragma once

#include "base/json.h"
#include "platform/storage/database.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

using base::Json;

/// Everything that the sandbox remembers: JSON documents, each with a kind ("account", "guild") and an id, in SQLite.
/// Inside a transaction, documents are edited in place. Those that changed are written back when it ends.
class Store {
public:
    /// An empty path keeps the documents in memory.
    explicit Store(const std::filesystem::path& file);

    /// Commits what `work` did, or undoes it when `work` throws. The other calls are only for use inside it.
    void Transact(const std::function<void()>& work);

    /// Null when there is none.
    Json* Find(std::string_view kind, std::string_view id);
    /// The document, which starts as null when there is none. A document that is null in the end is removed.
    Json& Edit(std::string_view kind, std::string_view id);
    /// The ids of all documents of a kind, oldest first.
    std::vector<std::string> Ids(std::string_view kind);
    /// 1, 2, 3 and so on, counted separately for each name.
    int NextNumber(std::string_view name);
    /// Removes all but the newest documents of a kind.
    void Trim(std::string_view kind, int keep);

private:
    struct Document {
        Json Value;
        std::string StoredText;
    };

    void WriteChanges();

    platform::Database _database;
    std::map<std::pair<std::string, std::string>, Document> _open;
};

}  // namespace sandbox
