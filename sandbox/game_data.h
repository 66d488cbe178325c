#pragma once

#include "base/json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

using base::Json;

/// The design tables and texts, read from content/gamedata and content/texts, and the documents made of them.
class GameData {
public:
    explicit GameData(const std::filesystem::path& content);

    /// Empty for a table that does not exist.
    const Json::ItemList& Rows(std::string_view table) const;
    /// The first row with that key, or null.
    const Json& Row(std::string_view table, const Json& key) const;
    /// The value of a row of the "constant" table, or null.
    const Json& Constant(std::string_view key) const;
    /// In English where it has not been translated, and the id itself where there is no such text.
    std::string Text(std::string_view language, const std::string& id) const;

    /// For tests: adds a row, in place of any with the same key. Clients get it at their next login.
    void SetRow(std::string_view table, Json row);
    void SetConstant(std::string_view key, Json value);
    /// Translates a text, or changes it.
    void SetText(const std::string& language, std::string_view id, std::string text);

    /// The "gamedata" member of an envelope. Its folder is named by a hash of all documents, as clients cache by URL.
    Json Descriptor(const std::string& baseUrl);
    /// The compressed document at a path that `Descriptor` leads to.
    std::optional<std::string> Download(std::string_view path);

private:
    /// What is served. It is made when first asked for.
    struct Documents {
        std::string Hash;
        std::string Version;
        OrderedMap<std::string, std::string> TextByFileName;
    };

    const Json& Table(std::string_view name) const;
    const Documents& Published();
    Json LanguageTable(const std::string& language) const;

    Json _tables = Json::Object();
    /// Those of content/sandbox, which clients never get.
    Json _ownTables = Json::Object();
    /// For each language, a map from id to text.
    Json _texts = Json::Object();
    std::optional<Documents> _documents;
};

}  // namespace sandbox
