/*
 * Settles a week that is over for the caller. The standings are built afresh from the players'
 * records of that week, summed per guild, and the caller's places in them are looked up in the
 * reward table. On the way the caller's record moves from "event" to "last_event", where the
 * standings of later callers still find it, and the prizes go out as one gift.
 */
#include "sandbox/event_prizes.h"

#include "sandbox/event_weeks.h"
#include "sandbox/guild.h"

#include <algorithm>
#include <fmt/core.h>

namespace sandbox {
namespace {

/// A player's record of that week, wherever it is kept now; null when they did not climb in it.
const Json& RecordOf(const Player& player, const Json& week)
{
    // Static, as the function returns a reference to it.
    static const Json None;
    for (const char* section : {"event", "last_event"}) {
        if (const Json& record = player.Section(section); record["id"] == week)
            return record;
    }
    return None;
}

int Waves(const Json& record)
{
    return record["wavescompleted"].IntOr(0);
}

/// 1 and up; ties share a place.
int PlaceAmong(const OrderedMap<std::string, int>& scores, int own)
{
    // Scores of 9, 7, 7 and 5 give the places 1, 2, 2 and 4.
    return 1 + static_cast<int>(std::ranges::count_if(scores, [own](const auto& entry) { return entry.second > own; }));
}

int PrismsFor(Call& call, std::string_view column, int place)
{
    for (const Json& row : call.Data().Rows("rainbowroadrewards")) {
        if (row["level"].AsInt() <= place && place <= row["level_to"].AsInt())
            return row[column].IntOr(0);
    }
    return 0;
}

}  // namespace

void MailEventPrizes(Call& call)
{
    // A copy, since adding a section moves the others.
    const Json event = call.Me().Section("event");
    const Json week = event["id"];
    if (week.IsNull() || week == EventWeeks(call)[0]["_id"])
        return;

    const int own = Waves(event);

    OrderedMap<std::string, int> players;
    OrderedMap<std::string, int> guilds;
    for (const Player& player : call.AllPlayers()) {
        const Json& record = player.Id() == call.Me().Id() ? event : RecordOf(player, week);
        if (Waves(record) == 0)
            continue;
        players[player.Id()] = Waves(record);
        if (const std::string guild = Guild::NameOf(player); !guild.empty())
            guilds[guild] += Waves(record);
    }
    // Done before the returns below, so the week is settled even without a prize: the next call
    // finds no id in "event" and stops.
    call.Me().Section("last_event") = event;
    call.Me().Section("event") = Json::Object();
    if (own == 0)
        return;

    const int place = PlaceAmong(players, own);
    const std::string guild = Guild::NameOf(call.Me());
    // The caller won a wave, so the loop has already entered their guild's sum.
    const int guildPlace = guild.empty() ? 0 : PlaceAmong(guilds, guilds[guild]);
    const int prisms = PrismsFor(call, "solo_prism_reward", place);
    const int guildPrisms = guildPlace > 0 ? PrismsFor(call, "guild_prism_reward", guildPlace) : 0;
    if (prisms == 0 && guildPrisms == 0)
        return;

    // The client reads the first prize as the player's own and a second as the guild's.
    Json items = Json::Array({Json::Object({{"k", "pc"}, {"v", prisms}})});
    Json ranks = Json::Object({{"user_rank", place}});
    // The first entry stays even at 0 prisms, so that a guild prize is not read as the player's
    // own.
    if (guildPrisms > 0) {
        items.Add(Json::Object({{"k", "pc"}, {"v", guildPrisms}}));
        ranks.Set("guild_rank", guildPlace);
    }
    const std::string id = fmt::format("rainbow_{}", week.AsString());
    call.Me().Section("gifts").Add(Json::Object({{"_id", id}, {"_uid", id}, {"type", "rainbow_road"},
        {"timestamp", call.Now()}, {"orig_items", items}, {"payload", ranks}}));
}

}  // namespace sandbox
