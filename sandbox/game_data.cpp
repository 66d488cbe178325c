/*
 * Reads the YAML tables and texts into memory, answers look-ups in them and publishes them as
 * downloadable documents. The tables for clients and the sandbox's own are held apart, and only
 * the former are written out. Published builds the documents when they are first needed and keeps
 * them; SetRow and SetText discard them, so that the next request builds them again. Descriptor
 * gives out the URL whose path Download then resolves.
 */
#include "sandbox/game_data.h"

#include "platform/digest.h"
#include "platform/storage/files.h"
#include "platform/storage/gzip.h"

#include <algorithm>

namespace sandbox {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view English = "en";
const std::string DocumentName = "gamedata.json.gzip";

std::vector<fs::path> SortedEntries(const fs::path& folder)
{
    // With an error code, a folder that is absent gives an empty list instead of an exception.
    // Directory order is unspecified, so sorting keeps the order of the languages, and with it the
    // version hash, the same from run to run.
    std::error_code missing;
    std::vector<fs::path> entries(fs::directory_iterator(folder, missing), {});
    std::ranges::sort(entries);
    return entries;
}

/// The YAML files of a folder, by their names without the extension.
Json ReadFolder(const fs::path& folder)
{
    Json files = Json::Object();
    for (const fs::path& file : platform::ListFiles(folder, ".yaml"))
        files.Set(file.stem().string(), Json::ParseYaml(platform::ReadFile(file), file.string()));
    return files;
}

Json ReadLanguage(const fs::path& folder)
{
    Json texts = Json::Object();
    // Named, so that it outlives the loop over its members.
    const Json files = ReadFolder(folder);
    for (const auto& [name, file] : files.Members()) {
        for (const auto& [id, text] : file.Members())
            texts.Set(id, text.TextOr(""));
    }
    return texts;
}

std::string FolderOf(const std::string& version)
{
    return "/data/" + version + "/";
}

}  // namespace

GameData::GameData(const fs::path& content)
    : _tables(ReadFolder(content / "gamedata"))
    , _ownTables(ReadFolder(content / "sandbox"))
{
    for (const fs::path& folder : SortedEntries(content / "texts"))
        _texts.Set(folder.filename().string(), ReadLanguage(folder));
    // English travels inside the main document; Published skips it among the separate language
    // files.
    _tables.Set("localization", LanguageTable(std::string(English)));
}

const Json::ItemList& GameData::Rows(std::string_view table) const
{
    return Table(table)["items"].Items();
}

const Json& GameData::Row(std::string_view table, const Json& key) const
{
    static const Json none;
    const std::string column = Table(table)["pk"].TextOr("id");
    const auto& rows = Rows(table);
    const auto found = std::ranges::find_if(rows, [&](const Json& row) { return row[column] == key; });
    return found == rows.end() ? none : *found;
}

const Json& GameData::Constant(std::string_view key) const
{
    return Row("constant", key)["value"];
}

std::string GameData::Text(std::string_view language, const std::string& id) const
{
    return std::string(_texts[language][id].TextOr(_texts[English][id].TextOr(id)));
}

void GameData::SetRow(std::string_view table, Json row)
{
    const std::string column = Table(table).At("pk").AsString();
    // Picks the table by the same precedence as Table, so that the edited row is one that look-ups
    // can find.
    auto& rows = (_ownTables.Has(table) ? _ownTables : _tables).Edit(table).Edit("items").EditItems();
    const auto found = std::ranges::find_if(rows, [&](const Json& other) { return other[column] == row[column]; });
    (found == rows.end() ? rows.emplace_back() : *found) = std::move(row);
    _documents.reset();
}

void GameData::SetConstant(std::string_view key, Json value)
{
    SetRow("constant", Json::Object({{"id", key}, {"value", std::move(value)}}));
}

void GameData::SetText(const std::string& language, std::string_view id, std::string text)
{
    _texts.Edit(language).Set(id, std::move(text));
    _documents.reset();
}

Json GameData::Descriptor(const std::string& baseUrl)
{
    const Documents& documents = Published();
    return Json::Object({{"version", documents.Version}, {"hash", documents.Hash},
        {"url", baseUrl + FolderOf(documents.Version) + DocumentName}});
}

std::optional<std::string> GameData::Download(std::string_view path)
{
    const Documents& documents = Published();
    const std::string folder = FolderOf(documents.Version);
    // Only the current version's folder matches, so once an edit has changed the version, an
    // earlier URL finds nothing.
    const std::string* text
        = path.starts_with(folder) ? documents.TextByFileName.Find(path.substr(folder.size())) : nullptr;
    return text ? std::optional(platform::Gzip(*text)) : std::nullopt;
}

const Json& GameData::Table(std::string_view name) const
{
    // A table of the sandbox's own hides a client table of the same name.
    return _ownTables.Has(name) ? _ownTables[name] : _tables[name];
}

const GameData::Documents& GameData::Published()
{
    if (_documents)
        return *_documents;
    Documents documents;
    documents.Hash = platform::Md5Hex(documents.TextByFileName.Set(DocumentName, _tables.Write()));
    // The version covers the other languages too. A changed German text leaves Hash as it is, but
    // alters that file's digest in this string, so Version changes and with it the URL of each
    // document.
    std::string hashes = documents.Hash;
    for (const std::string& language : _texts.Members().Keys()) {
        if (language == English)
            continue;
        const std::string name = "loc_" + language + ".json.gzip";
        hashes += name + platform::Md5Hex(documents.TextByFileName.Set(name, LanguageTable(language).Write()));
    }
    documents.Version = platform::Md5Hex(hashes).substr(0, 12);
    return _documents.emplace(std::move(documents));
}

Json GameData::LanguageTable(const std::string& language) const
{
    // English fills in for what has not been translated.
    Json rows = Json::Array();
    const Json& translations = _texts[language];
    // The English ids decide the rows: an id that only a translation has is left out.
    for (const auto& [id, english] : _texts[English].Members()) {
        Json& row = rows.Add(Json::Object());
        row.Set("id", id);
        row.Set("desc", translations.Has(id) ? translations[id] : english);
    }
    Json table = Json::Object({{"pk", "id"}});
    table.Set("items", std::move(rows));
    return table;
}

}  // namespace sandbox
