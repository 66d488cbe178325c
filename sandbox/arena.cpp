/*
 * Builds the contestants of a match from players' records or from the "rivals" table, and settles
 * a ranked result on the caller's record. Both kinds of contestant are a card of public facts plus
 * a team of fighters, so a match can treat them alike. Standings uses the same cards without
 * teams. Reward works in a fixed order: the trophy change is taken from the old record, then the
 * league follows the new trophies, and the chest follows the new league.
 */
#include "sandbox/arena.h"

#include "sandbox/deeds.h"
#include "sandbox/drop_pools.h"
#include "sandbox/guild.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <algorithm>
#include <fmt/core.h>

namespace sandbox::Arena {
namespace {

constexpr size_t TeamSize = 3;
constexpr size_t NearestRivals = 4;
constexpr size_t RivalCardSlots = 4;
/// A made-up team's cards and companions gain one level for so many of the hero's.
constexpr int LevelsPerCardLevel = 4;

constexpr int EvenWin = 30;
constexpr int EvenLoss = 20;
/// An opponent who is this far ahead is worth one trophy more, and costs one less.
constexpr int TrophiesPerStep = 25;
// Keeps a win between 20 and 40 trophies, and a loss between 10 and 30 before the player's own
// total caps it.
constexpr int MostSteps = 10;
constexpr int MostStars = 3;
constexpr int DefaultChestSlots = 4;

/// A character as the client builds one from its row, with its innate card and so many others.
Json Fighter(const Json& row, int level, int cardLevel, size_t cardSlots)
{
    Json fighter = Json::Object({{"_id", row["id"]}, {"gamedata_id", row["id"]}, {"level", level}, {"evo", row["eid"]},
        {"atyp", row["atyp"]}, {"sel_abilities", Json::Array({row["base_abil"]})}});
    // The innate card is already in the list and takes no slot, hence the "<=": with four slots
    // the fighter ends with at most five cards.
    for (const Json& card : row["initial_abils"].Items()) {
        if (fighter["sel_abilities"].Size() <= cardSlots)
            fighter.Edit("sel_abilities").Add(card);
    }
    Json cards = Json::Array();
    for (const Json& id : fighter["sel_abilities"].Items())
        cards.Add(Json::Object({{"id", id}, {"level", cardLevel}}));
    fighter.Set("abilities", std::move(cards));
    return fighter;
}

int CardLevelOfRival(int level)
{
    // Integer division, so levels 1 to 3 give 1, level 4 gives 2 and level 10 gives 3.
    return 1 + level / LevelsPerCardLevel;
}

Json RivalHero(const Json& rival, int level, const GameData& data)
{
    return Fighter(data.Row("characters", rival["hero"]), level, CardLevelOfRival(level), RivalCardSlots);
}

Json CompanionFighter(const Json& id, int level, const GameData& data)
{
    const Json& row = data.Row("characters", data.Row("companions", id)["cid"]);
    // As many slots as there are initial cards, so a companion gets its whole list, at card level
    // 1 whatever its own level.
    return Fighter(row, level, 1, row["initial_abils"].Size());
}

Json Card(const Player& player)
{
    const Json& stat = player.Stat();
    return Json::Object({{"name", player.Id()}, {"nickname", player.Nickname()}, {"trophies", stat["trophies"]},
        {"level", player.Level()}, {"guild_id", stat["guild_id"].TextOr("")},
        {"guild_icon", stat["guild_icon"].TextOr("")}});
}

Json Card(const Json& rival)
{
    return Json::Object({{"name", rival["id"]}, {"nickname", rival["nickname"]}, {"trophies", rival["trophies"]},
        {"level", rival["level"]}, {"guild_id", ""}, {"guild_icon", ""}});
}

int TrophiesOf(const Json& contestant)
{
    return contestant["trophies"].AsInt();
}

int TrophyChange(const Json& stat, bool won, const Json& opponent)
{
    // Division drops the fraction, so a gap under 25 either way counts as even. An opponent 60
    // ahead gives 2 steps: 32 for a win, 18 for a loss. One 300 behind gives -12, held to -10: 20
    // for a win, 30 for a loss. A loss takes no more than the player has, so 10 trophies can only
    // fall to 0.
    const int steps = std::clamp((TrophiesOf(opponent) - TrophiesOf(stat)) / TrophiesPerStep, -MostSteps, MostSteps);
    if (won)
        return EvenWin + steps;
    // Nobody loses trophies in the first league.
    return stat["league"].AsInt() <= 1 ? 0 : -std::min(EvenLoss - steps, TrophiesOf(stat));
}

void MoveInLeagues(Json& stat, const GameData& data)
{
    // A higher league is taken as soon as it is reached, but a lower one only once the trophies
    // fall under the current league's "dem". Between the two the player stays put.
    const int earned = LeagueFor(TrophiesOf(stat), data)["num"].IntOr(1);
    const Json& current = data.Row("pvpleagues", fmt::format("pvp_league_{}", stat["league"].AsInt()));
    if (earned > stat["league"].AsInt() || TrophiesOf(stat) < current["dem"].IntOr(0))
        stat.Set("league", earned);
}

bool HasFreeChestSlot(Call& call)
{
    const std::string prefix = call.Data().Constant("pvp_chest_recipes_prefix").AsString();
    int chests = 0;
    // Quantities are summed, so two chests of one recipe fill two slots.
    for (const Json& recipe : call.Me().Inventory()["recipes"].Items())
        chests += recipe["id"].AsString().starts_with(prefix) ? recipe["qty"].AsInt() : 0;
    return chests < call.Data().Constant("max_pvp_chest_slots").IntOr(DefaultChestSlots);
}

/// Stars only count until they fill the star chest.
int CollectStars(Call& call, int stars)
{
    const std::string star = call.Data().Constant("pvp_star_chest_recipe").AsString();
    const int room = call.Data().Constant("pvp_star_chest_required_count").IntOr(0) - call.Me().Count(star);
    // The inner clamp keeps the upper bound from going negative when the player holds more than
    // the chest needs, as std::clamp requires ordered bounds. With 10 needed, 9 held and 3 earned,
    // 1 is collected.
    const int collected = std::clamp(stars, 0, std::clamp(room, 0, MostStars));
    call.Me().Grant(star, collected);
    return collected;
}

}  // namespace

Json Contestant(const Player& player, const Json& lineUp, const GameData& data)
{
    Require(lineUp.IsArray() && lineUp.Size() <= TeamSize);
    Json team = Json::Array({player.Hero(lineUp[0])});
    for (size_t i = 1; i < lineUp.Size(); ++i) {
        if (lineUp[i].TextOr("").empty())
            continue;
        // The level comes from the player's own record; the line-up supplies nothing but ids.
        // Empty places were skipped above, so the team closes up.
        const Json* owned = FindBy(player.Companions(), "id", lineUp[i]);
        Require(owned);
        team.Add(CompanionFighter(lineUp[i], (*owned)["level"].AsInt(), data));
    }
    Json contestant = Card(player);
    contestant.Set("characters", std::move(team));
    return contestant;
}

Json Rival(const Player& player, const GameData& data, int seed)
{
    // A copy, because the sort below must not reorder the shared table.
    Json::ItemList rivals = data.Rows("rivals");
    Require(!rivals.empty());
    std::ranges::stable_sort(
        rivals, {}, [&](const Json& rival) { return std::abs(TrophiesOf(rival) - TrophiesOf(player.Stat())); });
    // The cast keeps a negative seed from giving a negative index. Seed 6 among four candidates
    // picks the third nearest; a shorter table narrows the choice. The stable sort keeps equally
    // near rivals in table order, so a seed repeats its pick.
    const Json& rival = rivals[static_cast<unsigned>(seed) % std::min(rivals.size(), NearestRivals)];

    Json team = Json::Array({RivalHero(rival, player.Level(), data)});
    for (const Json& id : rival["companions"].Items())
        team.Add(CompanionFighter(id, CardLevelOfRival(player.Level()), data));

    Json contestant = Card(rival);
    // Replaces the table's level from the card, so that the level shown is the one the hero was
    // built with.
    contestant.Set("level", player.Level());
    contestant.Set("characters", std::move(team));
    return contestant;
}

Json RivalAccount(std::string_view nickname, const GameData& data)
{
    const auto rival = std::ranges::find_if(
        data.Rows("rivals"), [&](const Json& row) { return row["nickname"].AsString() == nickname; });
    if (rival == data.Rows("rivals").end())
        return {};

    const int level = (*rival)["level"].AsInt();
    Json hero = RivalHero(*rival, level, data);
    hero.Set("unlocked", true);
    hero.Set("sel_companions", (*rival)["companions"]);
    Json companions = Json::Array();
    for (const Json& id : (*rival)["companions"].Items())
        companions.Add(Json::Object({{"id", id}, {"level", CardLevelOfRival(level)}, {"acc", 0}}));

    // One figure feeds the stat, the league and the record, so they agree. 100 trophies show as 4
    // wins, 129 / 30 rounded down.
    const int trophies = TrophiesOf(*rival);
    Json stat = Guild::MembershipOfRival(data, (*rival)["id"]);
    stat.Set("level", level);
    stat.Set("xp", 0);
    stat.Set("trophies", trophies);
    stat.Set("league", LeagueFor(trophies, data)["num"]);
    stat.Set("donations", 0);
    return Json::Object({
        {"user",
            Json::Object({{"_id", (*rival)["id"]}, {"nickname", (*rival)["nickname"]}, {"sel_chr", (*rival)["hero"]}})},
        {"stat", std::move(stat)},
        {"characters", Json::Array({std::move(hero)})},
        {"companions", std::move(companions)},
        // The wins that so many trophies take, at what an even match is worth.
        {"pvp", Json::Object({{"h_trophies", trophies}, {"t_wins", (trophies + EvenWin - 1) / EvenWin}})},
    });
}

Json Trainer(const Player& player, const GameData& data, int seed)
{
    // The same seed gives the same team as Rival; only the name and trophies differ, and the id
    // and level remain.
    Json trainer = Rival(player, data, seed);
    trainer.Set("nickname", "ID_PVP_TRAINER_NAME");
    trainer.Set("trophies", 0);
    return trainer;
}

Json Standings(const Call& call)
{
    Json standings = Json::Array();
    for (const Player& player : call.AllPlayers())
        standings.Add(Card(player));
    for (const Json& rival : call.Data().Rows("rivals"))
        standings.Add(Card(rival));
    // Stable, so on equal trophies players stay ahead of rivals, having been added first.
    std::ranges::stable_sort(standings.EditItems(), std::greater(), TrophiesOf);
    return standings;
}

const Json& LeagueFor(int trophies, const GameData& data)
{
    // The first league is the answer when no row matches. The last matching row wins, so the rows
    // must stand in rising order of "req" for the result to be the highest.
    const Json* league = &data.Row("pvpleagues", "pvp_league_1");
    for (const Json& row : data.Rows("pvpleagues")) {
        if (row["req"].AsInt() <= trophies)
            league = &row;
    }
    return *league;
}

Json Reward(Call& call, bool won, int stars, const Json& opponent)
{
    Json& stat = call.Me().Stat();
    // Must come before the record changes, since it reads the old trophies and league.
    const int change = TrophyChange(stat, won, opponent);
    Increase(stat, "trophies", change);
    stat.Set("pvp_streak", won ? stat["pvp_streak"].IntOr(0) + 1 : 0);
    MoveInLeagues(stat, call.Data());

    CountDeed(call, "arena_match");
    CountDeed(call, "arena_win", won ? 1 : 0);
    Json& record = call.Me().Section("pvp");
    Increase(record, "t_wins", won ? 1 : 0);
    record.Set("h_trophies", std::max(record["h_trophies"].IntOr(0), TrophiesOf(stat)));

    // Stars are granted while the answer is built, for a loss as well as a win.
    Json answer = Json::Object(
        {{"trophy_delta", change}, {"stars_received", CollectStars(call, stars)}, {"drops", Json::Array()}});
    if (won) {
        const std::string chest
            = fmt::format("{}_{}", DrawFromPool(call.Data(), "arena_chests")["k"].AsString(), stat["league"].AsInt());
        answer.Edit("drops").Add(Json::Object({{"k", chest}, {"v", 1}}));
        // The chest is listed in "drops" even when no slot is free; "received" tells whether it
        // was granted, and is set only after a win.
        if (answer.Set("received", HasFreeChestSlot(call)).AsBool())
            call.Me().Grant(chest, 1);
    }
    // The client only shows these drops, and learns of them from the inventory.
    call.AttachInventory();
    return answer;
}

}  // namespace sandbox::Arena
