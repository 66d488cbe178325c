/*
 * Fills an account's document with the belongings of a new player, built from constants and game
 * data tables. Most sections are overwritten, but companions and heroes are added to what is
 * there, so the document has to start empty. Companions come before heroes, because each new hero
 * selects the companions that the player has by then, and the selected hero is set last, from the
 * finished list.
 */
#include "sandbox/game_data.h"
#include "sandbox/json_tools.h"
#include "sandbox/player.h"

#include <fmt/core.h>

namespace sandbox {

namespace {

constexpr size_t FirstCompanions = 2;
constexpr int CardSlots = 6;
constexpr int ArenaEnergy = 5;

bool IsBaseHero(const Json& character)
{
    return Holds(Json::Array({"DIZUZIR", "SCARECROW", "TINMAN", "LION"}), character["cls"]);
}

Json NewCard(const Json& id)
{
    // AddDuplicates in player.cpp counts on this shape for cards and companions alike: it finds
    // the entry by "id" and raises "acc".
    return Json::Object({{"id", id}, {"level", 1}, {"acc", 0}});
}

size_t OpenCardSlots(const GameData& data)
{
    size_t open = 0;
    // Each comparison adds 1 or 0. Required levels of 1, 1, 5, 8, 12 and 20 give 2 open slots. A
    // slot without a level in the data counts as open.
    for (int slot = 1; slot <= CardSlots; ++slot)
        open += data.Row("featureunlock", fmt::format("ABIL_SLOT_{}", slot))["lvl"].IntOr(0) <= 1;
    return open;
}

Json NewHero(const Json& character, const std::string& owner, const Json& companions, const GameData& data)
{
    const std::string id = character["id"].AsString();
    const Json& skin = data.Row("evolution", character["eid"])["skin"];
    Json hero = Json::Object({{"_id", owner + "_" + id}, {"gamedata_id", id}, {"level", 1}, {"xp", 0},
        {"evo", character["eid"]}, {"atyp", character["atyp"]}, {"unlocked", IsBaseHero(character)},
        {"abilities", Json::Array({NewCard(character["base_abil"])})},
        {"sel_abilities", Json::Array({character["base_abil"]})}, {"sel_companions", Json::Array()},
        {"gems", Json::Array()}, {"skins", Json::Array({skin})}, {"sel_skin", skin}, {"talent_level", 0},
        {"talent_xp", 0}, {"rainbow_used_health", 0}});
    // The innate card leads the selection, and takes no slot.
    const size_t slots = 1 + OpenCardSlots(data);
    // All the initial cards are owned, but only as many are selected as fit. With 2 open slots the
    // limit is 3: the innate card and the first two of these.
    for (const Json& card : character["initial_abils"].Items()) {
        hero.Edit("abilities").Add(NewCard(card));
        if (hero["sel_abilities"].Size() < slots)
            hero.Edit("sel_abilities").Add(card);
    }
    for (const Json& companion : companions.Items())
        hero.Edit("sel_companions").Add(companion["id"]);
    return hero;
}

Json NewStat(const GameData& data)
{
    // The initial hard currency counts as earned, not bought, so it goes into "premium" and "iap"
    // starts at 0. Player::Pay draws on them in that order.
    return Json::Object({{"level", 1}, {"xp", 0}, {"soft", data.Constant("initial_soft_currency").IntOr(0)},
        {"premium", data.Constant("initial_hard_currency").IntOr(0)}, {"iap", 0}, {"prism", 0}, {"v_pts", 0},
        {"energy_pve_max", data.Row("playerexperience", 1)["e_pve_max"].IntOr(0)}, {"energy_pve_recover", 0},
        {"pve_energy_extra", 0}, {"energy_pvp_max", ArenaEnergy}, {"energy_pvp_recover", 0}, {"guild_id", ""},
        {"trophies", 0}, {"donations", 0}, {"league", 1}, {"pvp_streak", 0}});
}

Json NewChapter(int chapter)
{
    return Json::Object({{"chapter", chapter}, {"difficulty", 1}, {"completed", 0},
        {"completed_node_ids", Json::Array()}, {"completed_node_map", Json::Object()}});
}

}  // namespace

void Player::SetUp(const std::string& id, int number, int64_t now)
{
    // The number is padded to at least four digits: 7 gives "Traveller#0007", while 12345 stays
    // whole.
    User() = Json::Object({{"_id", id}, {"nickname", fmt::format("Traveller#{:04}", number)}, {"guest", true},
        {"created_at", now}, {"monthly_logins", 0}, {"total_daily_logins", 0}, {"require_consent", true}});
    Stat() = NewStat(_data);
    Inventory() = Json::Object({{"id", id}, {"gems", Json::Array()}, {"recipes", Json::Array()},
        {"potions", Json::Array()}, {"tokens", Json::Array()}});
    // The client takes settings without "fte" as those of a new player.
    Settings()
        = Json::Object({{"options", Json::Object({{"music", 1}, {"sfx", 1}, {"ambience", 1}})}, {"rate", false}});
    Campaigns() = Json::Array({NewChapter(0), NewChapter(1)});

    for (const Json& companion : _data.Rows("companions")) {
        // Takes the first rows of the table, so their order decides what a new player owns.
        if (Companions().Size() < FirstCompanions)
            Companions().Add(NewCard(companion["id"]));
    }
    for (const Json& character : _data.Rows("characters")) {
        // JACK is listed too, but is no base hero and so starts locked. Characters of other
        // classes get no entry, and UnlockHero and AddCard do nothing for a hero without one.
        if (IsBaseHero(character) || character["cls"] == "JACK")
            Heroes().Add(NewHero(character, id, Companions(), _data));
    }
    // The order of the character rows decides who this is.
    User().Set("sel_chr", Heroes()[0]["gamedata_id"]);
}

}  // namespace sandbox
