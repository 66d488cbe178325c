/*
 * Checks that the starter tables and the texts agree with each other and with what the code reads
 * from them. Some tests walk the raw JSON document, whose cells know their place in the files and
 * so can be named in a failure; others use the loaded tables, where rows are typed objects.
 * References between tables are listed in Links and followed by one loop, with IdsIn reading the
 * cells and KeysOf gathering the ids they may name. The last two tests compare the English and
 * French texts.
 */
#include "base/text.h"
#include "battle/rules/battle_numbers.h"
#include "client/data/consumables.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/assets/content_index.h"
#include "tests/support/gamedata_test.h"

namespace {

using base::Json;
using StarterData = GamedataTest;

/// A column whose ids, or whose pairs' keys, name rows of other tables.
struct Link {
    // An id is good when any one of the target tables has it; it need not be in all of them. A new
    // column that holds ids is checked only once it has a line in Links.
    std::string_view Table;
    List<std::string_view> Columns;
    List<std::string_view> Targets;
};

// A reward may be a row of any of these tables, and its cell does not say which.
const List<std::string_view> Rewards = {"companions", "characters", "abilities", "gems", "items"};

const Link Links[] = {
    {"abilities", {"chabl"}, {"abilities"}},
    {"achievements", {"prereq"}, {"achievements"}},
    {"achievements", {"rewards"}, Rewards},
    {"battle", {"enemies", "rec_ch"}, {"characters"}},
    {"battle", {"hazards"}, {"hazards"}},
    {"campaign", {"prereq"}, {"campaign"}},
    {"campaign", {"chr_prereq"}, {"characters"}},
    {"campaign", {"tid"}, {"battle", "treasure", "dialogue"}},
    {"campaign", {"diid", "doid"}, {"dialogue"}},
    {"campaign", {"items_prereq", "br_g", "si_g", "go_g", "ft_item"}, Rewards},
    {"characters", {"eid"}, {"evolution"}},
    {"characters", {"base_abil", "initial_abils", "hidden_abils"}, {"abilities"}},
    {"companions", {"id", "cid"}, {"characters"}},
    {"dailyrewardcalender", {"daily_reward"}, Rewards},
    {"evolution", {"stat"}, {"stats"}},
    {"evolution", {"next_id"}, {"evolution"}},
    {"evolution", {"chr_req_items", "abil_req_items"}, Rewards},
    {"fte", {"prereq_ids", "skippable_ids"}, {"fte"}},
    {"gems", {"req_items"}, Rewards},
    {"loginbonus", {"login_bonus"}, Rewards},
    {"playerexperience", {"rewards"}, Rewards},
    {"properties", {"fam"}, {"families"}},
    {"pvpemotes", {"hero_strings"}, {"characters"}},
    {"pvpemoteslogic", {"res_emote_id"}, {"pvpemotes"}},
    {"pvpleagues", {"unl"}, Rewards},
    {"pvpseasonrewards", {"solo_rewards", "guild_rewards"}, Rewards},
    {"pvpseasontrophiesrewards", {"solo_rewards", "guild_rewards"}, Rewards},
};

// Brings the shapes of a cell to one list. An empty text gives no ids and a plain text gives one;
// in an array, an object gives its "k" and anything else stands for itself, so [{k: gold, v: 5},
// ruby] gives gold and ruby.
List<Json> IdsIn(const Json& cell)
{
    if (!cell.IsArray())
        return cell.TextOr("").empty() ? List<Json>() : List<Json>(1, cell);
    return List<Json>(cell.Items()).Map([](const Json& item) { return item.IsObject() ? item["k"] : item; });
}

// The ids of all the tables together, so an id that occurs in two of them appears once.
std::set<std::string> KeysOf(const Json& document, const List<std::string_view>& tables)
{
    std::set<std::string> keys;
    for (const std::string_view table : tables) {
        for (const Json& row : document.At(table)["items"].Items())
            keys.insert(row["id"].AsText());
    }
    return keys;
}

/// Fails the test for an id that two files of the language define.
Json TextsOf(const std::string& language)
{
    Json texts = Json::Object();
    // The slash after the language keeps out folders whose names merely begin with it.
    for (const engine::ContentFile* file : engine::ContentIndex::Files("texts/" + language + "/", ".yaml")) {
        for (const auto& [id, text] : file->Yaml().Members()) {
            EXPECT_FALSE(texts.Has(id)) << text.Place() << ": " << id << " is also in " << texts[id].Place();
            texts.Set(id, text);
        }
    }
    return texts;
}

TEST_F(StarterData, HasEveryTableAndNoIdThatPointsAtNoRow)
{
    const Json document = StarterDocument();
    // The names are compared in any order. The count below is taken from the type's own fields, so
    // it would also notice a field that the conversion to JSON left out.
    EXPECT_THAT(document.Members().Keys(), testing::UnorderedElementsAreArray(base::ToJson(Tables()).Members().Keys()));
    EXPECT_EQ(document.Size(), base::TypeOf<GamedataWrapper>().Record().Fields.size());

    for (const Link& link : Links) {
        const std::set<std::string> keys = KeysOf(document, link.Targets);
        for (const Json& row : document.At(link.Table)["items"].Items()) {
            for (const std::string_view column : link.Columns) {
                // "this" is the row itself, and the family "hide" the one that shows no icon.
                for (const Json& id : IdsIn(row[column]))
                    EXPECT_TRUE(keys.contains(id.AsText()) || id.AsText() == "this" || id.AsText() == "hide")
                        << id.Place() << ": " << id << " has no row";
            }
        }
    }
    // Constants are told apart by the ending of their ID alone: one that holds an item's key under
    // another ending is not looked at here.
    for (const auto& constant : Tables()->Constants->Items) {
        if (constant->ID.ends_with("_item_id") || constant->ID.ends_with("_item_ref")
            || constant->ID.ends_with("_recipe"))
            EXPECT_TRUE(Consumables::FindItemByKey(constant->Value)) << constant->ID;
    }
}

TEST_F(StarterData, ConstantsNameProductsAndTutorialStepsThatExist)
{
    const auto constants = Tables()->Constants;
    for (const char* key :
        {"energy_pve_refill_upsell_product", "revive_product_01", "revive_product_10", "revive_upsell_product",
            "motd_bronze", "motd_silver", "free_tree_subscription_product_id", "paid_tree_subscription_product_id"})
        EXPECT_TRUE(Tables()->Catalog->FindByProductId(constants->GetStringConstant(key))) << key;
    // The guide's first pull is sold, though no banner shows it.
    const Json& sold = engine::ContentIndex::Find("sandbox/products.yaml")->Yaml()["items"];
    EXPECT_TRUE(std::ranges::any_of(sold.Items(), [&](const Json& product) {
        return product["id"].AsText() == constants->GetStringConstant("fte_gacha_pack");
    })) << "fte_gacha_pack";

    const auto steps = Tables()->FTE->GetFTESequence(constants->GetCompanionUnlockFTEID());
    // One step with a checkpoint is enough, wherever it stands in the sequence.
    EXPECT_TRUE(steps.Any([](const auto& step) { return step->Checkpoint; })) << "Companions would never be unlocked.";
}

TEST_F(StarterData, RepeatsKeysOnlyWhereRowsComeInGroups)
{
    // In these tables several rows may share a key. Every other table must have one row for each
    // key, except localization, which is passed over too.
    const List<std::string_view> grouped = {"catalog", "dialogue", "fte", "ftetesting", "pvpemoteslogic", "telemetry"};
    const Json document = StarterDocument();
    for (const auto& [name, table] : document.Members()) {
        if (grouped.Contains(name) || name == "localization")
            continue;
        std::set<std::string> keys;
        // Each table names its own key column under "pk", so the column is looked up rather than
        // taken to be "id". The insertion reports false for a key that is already there.
        for (const Json& row : table["items"].Items())
            EXPECT_TRUE(keys.insert(row.At(table["pk"].AsString()).AsText()).second) << row.Place();
    }
}

TEST_F(StarterData, CardsAndCharactersKeepToWhatBattlesAssume)
{
    // The pattern must match the whole ID: lowercase letters, an underscore, and an end that is
    // not a digit, unless the digits follow "talent". So "jack_burningglass" and "jack_talent2"
    // pass, and "jack_slash2" fails.
    for (const auto& card : Tables()->Abilities->Items)
        EXPECT_THAT(card->ID, testing::MatchesRegex("[a-z]+_.*[^0-9]|.*talent[0-9]+"));
    for (const auto& effect : Tables()->Properties->Items) {
        // Damage is held as a negative change of health, so a positive power would have the wrong
        // sign.
        if (effect->PropertyType == GameplayCommon::PropertyTypes::DAMAGE)
            EXPECT_LE(effect->BasePower, 0) << effect->ID;
        // A lasting effect is listed among the fighter's statuses, under its family or none ("hide").
        if (effect->Duration != 0)
            EXPECT_FALSE(effect->Family.empty()) << effect->ID << " lasts but has no family";
    }
    for (const auto& row : Tables()->Characters->Items) {
        const auto character = Character::CreateById(row->ID, 1);
        EXPECT_GT(character->GetMaxHealth(), 0) << row->ID;
        // A hero has one ability more than its row lists: four ids in the row must give five
        // abilities. Any other number fails.
        if (CharacterData::IsHeroCharacter(row->ClassType))
            EXPECT_EQ(character->Abilities.Count(), row->AbilityIDs.Count() + 1) << row->ID << " has a foreign card";
    }
    const int cap = GameplayUtility::ParseConstant("grow_lvl_cap", 0);
    // The last row is compared, so the table has to end exactly at the cap, neither short of it
    // nor beyond it.
    EXPECT_EQ(Tables()->PlayerExperience->Items.back()->Level, cap);
}

TEST_F(StarterData, TranslationsMatchTheEnglishTexts)
{
    const Json english = TextsOf("en");
    const Json french = TextsOf("fr");
    // This goes one way only: a French text needs an English one, while an English text without a
    // French one passes here.
    for (const auto& [id, text] : french.Members()) {
        EXPECT_TRUE(english.Has(id)) << text.Place() << ": there is no English " << id;
        // Counting the opening braces compares the number of placeholders: "{0} of {1}" needs two
        // in French as well. Their order is free, since languages differ in it.
        EXPECT_EQ(std::ranges::count(text.AsText(), '{'), std::ranges::count(english[id].TextOr(""), '{'))
            << text.Place();
    }
}

TEST_F(StarterData, TheTitleTheOptionsAndEveryErrorAreWholeInFrench)
{
    // What a French player meets before the first screen, on the title and in the options, and every refusal. Only
    // Korean players are shown the Korean terms.
    const std::set<std::string_view> whole = {"title", "options", "time", "boot", "connection", "loading"};
    const Json french = TextsOf("fr");
    for (const engine::ContentFile* file : engine::ContentIndex::Files("texts/en/", ".yaml")) {
        const std::string_view path = file->Path();
        // The 6 is the slash and the five letters of ".yaml". For "texts/en/title.yaml" the slash
        // is at 8 and the size is 19, which leaves 5 letters from position 9: "title".
        const std::string_view name = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6);
        for (const auto& [id, text] : file->Yaml().Members()) {
            // Errors are wanted from every file, the other texts only from the files named above.
            if ((whole.contains(name) && !id.starts_with("ID_KOREA_")) || id.starts_with("ID_ERROR_"))
                EXPECT_TRUE(french.Has(id)) << text.Place() << ": there is no French " << id;
        }
    }
}

}  // namespace
