/*
 * Builds a signed-in player and the game tables from the content folder, and lets a test change
 * the tables while it runs. The tables exist twice: as a JSON document that the fixture owns, and
 * as the records that the managers use. The setters edit the document first, then Reload reads the
 * one changed table from it into the records, so successive changes add up.
 */
#include "tests/support/gamedata_test.h"

#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/model/account/user.h"
#include "core/asset_manager.h"
#include "core/main_thread_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "progression/character_manager.h"

using base::Json;

namespace {

Json ReadYaml(const std::filesystem::path& file)
{
    return Json::ParseYaml(platform::ReadFile(file), file.string());
}

// Shapes the text files like any other table: an entry `hello: Hi` becomes the row {id: hello,
// desc: Hi}, with "id" named as the key column.
Json EnglishTable()
{
    Json table = Json::Object({{"pk", "id"}});
    Json& rows = table.Edit("items");
    for (const auto& file : platform::ListFiles(platform::Folders::Content() / "texts/en", ".yaml")) {
        const Json texts = ReadYaml(file);
        for (const auto& [id, text] : texts.Members())
            rows.Add(Json::Object({{"id", id}, {"desc", text}}));
    }
    return table;
}

}  // namespace

GamedataTest::GamedataTest()
    : Host(SceneObject::Create("ClientManager"))
    , Player(New<UserStat>())
    , _document(StarterDocument())
{
    // The managers sit on this object, so it has to outlive a change of scene.
    Host->KeepAcrossScenes();
    Host->AddComponent<AssetManager>();
    Host->AddComponent<MainThreadManager>();

    const auto user = New<User>();
    user->Id = "player1";
    user->Nickname = "Tester";
    Player->Level = 1;
    Host->AddComponent<ClientManager>()->SetPlayer(user, Player);
    Host->AddComponent<GamedataManager>()->SetGamedata(base::FromJson<Ptr<GamedataWrapper>>(_document));
    Host->AddComponent<CharacterManager>();
    Host->AddComponent<LocalizationManager>()->LoadDictionary();
}

Json GamedataTest::StarterDocument()
{
    Json document = Json::Object();
    // The file name without its ending is the table's name: gems.yaml becomes "gems", which Reload
    // later looks up as a field of the wrapper.
    for (const auto& file : platform::ListFiles(platform::Folders::Content() / "gamedata", ".yaml"))
        document.Set(file.stem().string(), ReadYaml(file));
    document.Set("localization", EnglishTable());
    return document;
}

void GamedataTest::SetRow(std::string_view table, std::string_view yaml)
{
    const Json change = Json::ParseYaml(yaml, "test");
    const std::string key = _document.At(table).At("pk").AsString();
    auto& rows = _document.Edit(table).Edit("items").EditItems();
    // Rows are matched by the column that the table names under "pk", so the change has to include
    // it. With {id: gem_ruby_1, str: 50}, an existing gem_ruby_1 gets a new str and keeps its
    // other columns; without one, a row with just these two is appended.
    const auto found = std::ranges::find_if(rows, [&](const Json& row) { return row[key] == change.At(key); });
    Json& row = found != rows.end() ? *found : rows.emplace_back();
    for (const auto& [column, value] : change.Members())
        row.Set(column, value);
    Reload(table);
}

void GamedataTest::SetRows(std::string_view table, std::string_view yaml)
{
    // Only "items" is replaced; the table keeps its "pk", which a later SetRow needs.
    _document.Edit(table).Set("items", Json::ParseYaml(yaml, "test"));
    Reload(table);
}

void GamedataTest::SetConstant(std::string_view key, const Json& value)
{
    // Written JSON is also valid YAML, so SetRow can parse it.
    SetRow("constant", Json::Object({{"id", key}, {"value", value}}).Write());
}

void GamedataTest::Reload(std::string_view table)
{
    // A table that was read keeps its index, so it has to be a new one.
    const base::FieldInfo* field = base::TypeOf<GamedataWrapper>().FindField(table);
    if (!field)
        throw base::Error("There is no table " + std::string(table));
    field->Visit(Tables().Get(), base::FieldInfo::Access::Write, [&](void* member) {
        // Clears the pointer to the old table before reading, so that the rows go into a fresh
        // one.
        field->Type->PointAt(member, nullptr);
        base::ReadJson(_document[table], member, *field->Type);
    });
}
