/*
 * Builds the table rows and the controller template of a made-up card, so that a test states just
 * the columns it cares about. Rows go into the fixture's tables, the template goes into the
 * content index as a small YAML file, and the bundle is loaded again so that the controller can be
 * found by its id.
 */
#include "tests/battle/rules/test_cards.h"

#include "base/text.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"

TestCards::TestCards(GamedataTest& test)
    : _test(test)
{
    test.SetRows("constant", "[]");
    SetMaxCardLevel(10);
}

void TestCards::SetMaxCardLevel(int level)
{
    List<std::string> rows;
    // Rows 0 to `level` cost nothing and the one after them carries -1, which ends the climb:
    // level 10 makes 12 rows, the last being row 11.
    for (int row = 0; row <= level + 1; ++row)
        rows.Add(fmt::format("{{level: {0}, req_abil_com: {1}, req_abil_leg: {1}}}", row, row > level ? -1 : 0));
    _test.SetRows("abilitylevelrequirements", "[" + base::Join(rows, ", ") + "]");
}

void TestCards::Effect(const std::string& id, const std::string& columns)
{
    // The defaults go in first and the caller's columns second under the same id, so a column
    // named in both takes the caller's value.
    _test.SetRow("properties",
        fmt::format("{{id: {}, ptyp: DAMAGE, tid: hp, base_pow: -100, max_pow: -400, hitchance: 100, hitval: 100, "
                    "attribute: str, att_mult: 100, mid: 1, mwt: 100, mmod: 100}}",
            id));
    _test.SetRow("properties", fmt::format("{{id: {}, {}}}", id, columns));
}

Ref<AbilityController> TestCards::Card(
    const std::string& id, const std::string& fields, const std::string& columns, int level)
{
    _test.SetRow("abilities", fmt::format("{{id: {}, cls: LION, activation: HIDDEN, rarity: 1}}", id));
    _test.SetRow("abilities", fmt::format("{{id: {}, {}}}", id, columns));
    // The folder is the id up to its first underscore, or the whole id when it has none.
    engine::ContentIndex::Add(fmt::format("bundles/abilities_bundle/{}/{}.yaml", id.substr(0, id.find('_')), id),
        "AbilityController: {" + fields + "}");
    // An open bundle knows only the files that it had then.
    AssetManager::Instance()->UnloadBundle("abilities_bundle", false);
    AssetManager::Instance()->LoadBundle("abilities_bundle");
    _test.RunUntil([] { return bool(AssetManager::Instance()->GetBundle("abilities_bundle")); });

    const auto controller = AbilityController::GetAbilityController(id);
    controller->SetAbilityBase(GamedataTest::Make<Ability>(fmt::format("{{id: {}, level: {}}}", id, level)));
    return controller;
}

Ref<AbilityController> TestCards::SimpleCard(
    const std::string& id, const std::string& effectColumns, const std::string& columns, int level)
{
    Effect(id, effectColumns);
    return Card(id, fmt::format("PropertyControllers: [{{ID: {}}}]", id), columns, level);
}
