/*
 * Works on guild documents through light handles: a Guild holds pointers to the call and to one
 * stored document. Membership is kept twice, as an id in the document's "members" and as
 * "guild_id", "guild_icon" and "guild_status" in the player's statistics, and Admit and Dismiss
 * change both. The first id in "members" is the leader, and new ones join at the end. Named and
 * All first turn the table's guilds into documents, so that both kinds are found alike.
 */
#include "sandbox/guild.h"

#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::string_view Kind = "guild";

Json NewDocument(const Json& name, const Json& settings, Json members)
{
    return Json::Object({{"name", name}, {"members", std::move(members)}, {"messages", Json::Array()},
        {"settings",
            Json::Object({{"g_type", settings["g_type"].IntOr(0)}, {"message", settings["message"].TextOr("")},
                {"icon", settings["icon"].TextOr("")}, {"region", settings["region"].TextOr("")},
                {"min_points", settings["min_points"].IntOr(0)}})}});
}

void AddMadeUpGuilds(Call& call)
{
    for (const Json& row : call.Data().Rows("guilds")) {
        // Only a null document is filled in, so that repeated calls keep what has changed in a
        // guild since.
        if (Json& document = call.Documents().Edit(Kind, row["id"].AsString()); document.IsNull())
            document = NewDocument(row["id"], row, row["members"]);
    }
}

Json Membership(const Json& name, const Json& icon, Guild::Rank rank)
{
    return Json::Object({{"guild_id", name}, {"guild_icon", icon}, {"guild_status", static_cast<int>(rank)}});
}

void SetMembership(const Player& player, const Json& membership)
{
    for (const auto& [key, value] : membership.Members())
        player.Stat().Set(key, value);
}

}  // namespace

Guild::Guild(Call& call, Json& document)
    : _call(&call)
    , _document(&document)
{
}

Guild Guild::Found(Call& call, const Json& settings)
{
    Json& document = call.Documents().Edit(Kind, settings["_id"].AsString());
    document = NewDocument(settings["_id"], settings, Json::Array());
    Guild guild(call, document);
    // The list is still empty, so the caller becomes its first member, which is what marks the
    // leader.
    guild.Admit(call.Me(), Rank::Leader);
    return guild;
}

Guild Guild::Named(Call& call, const std::string& name)
{
    AddMadeUpGuilds(call);
    Json* document = call.Documents().Find(Kind, name);
    Require(document, {"ID_ERROR_NO_SUCH_GUILD", Status::NotFound});
    return {call, *document};
}

Guild Guild::Own(Call& call)
{
    const std::string name = NameOf(call.Me());
    Require(!name.empty(), {"ID_ERROR_NOT_IN_GUILD", Status::Forbidden});
    return Named(call, name);
}

Json Guild::MembershipOfRival(const GameData& data, const Json& rival)
{
    for (const Json& row : data.Rows("guilds")) {
        if (Holds(row["members"], rival))
            return Membership(row["id"], row["icon"], row["members"][0] == rival ? Rank::Leader : Rank::Member);
    }
    return Membership("", "", Rank::None);
}

std::vector<Guild> Guild::All(Call& call)
{
    AddMadeUpGuilds(call);
    std::vector<std::pair<int, Guild>> scored;
    for (const std::string& name : call.Documents().Ids(Kind)) {
        const Guild guild(call, call.Documents().Edit(Kind, name));
        // Trophies looks up every member, so each sum is taken once here and not at each
        // comparison. The stable sort below leaves ties in the order of Ids.
        scored.emplace_back(guild.Trophies(), guild);
    }
    std::ranges::stable_sort(scored, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<Guild> guilds;
    for (const auto& [trophies, guild] : scored)
        guilds.push_back(guild);
    return guilds;
}

bool Guild::WouldTake(const Player& player) const
{
    return Size() < MostMembers && player.Stat()["trophies"].AsInt() >= Settings()["min_points"].AsInt();
}

Json Guild::MemberRow(const std::string& id) const
{
    const auto player = _call->FindPlayer(id);
    // An id that belongs to no account is looked up among the rivals. With no row there either,
    // the defaults apply: the id as nickname, 0 trophies, level 1.
    const Json& record = player ? player->Stat() : _call->Data().Row("rivals", id);
    const Rank rank = (*_document)["members"][0] == id ? Rank::Leader : Rank::Member;
    return Json::Object({{"name", id}, {"id", player ? player->Nickname() : record["nickname"].TextOr(id)},
        {"trophies", record["trophies"].IntOr(0)}, {"level", record["level"].IntOr(1)},
        {"status", static_cast<int>(rank)}, {"donations", record["donations"].IntOr(0)}});
}

Json Guild::Members() const
{
    Json rows = Json::Array();
    for (const Json& id : (*_document)["members"].Items())
        rows.Add(MemberRow(id.AsString()));
    std::ranges::stable_sort(rows.EditItems(), std::greater(), [](const Json& row) { return row["trophies"].AsInt(); });
    return rows;
}

int Guild::Trophies() const
{
    int sum = 0;
    for (const Json& id : (*_document)["members"].Items())
        sum += MemberRow(id.AsString())["trophies"].AsInt();
    return sum;
}

Json Guild::Record() const
{
    Json record = Settings();
    record.Set("_id", Name());
    record.Set("trophies", std::to_string(Trophies()));
    // In a member row "id" holds the nickname, so that is what goes out as the leader.
    record.Set("leader", MemberRow((*_document)["members"][0].AsString())["id"]);
    record.Set("max_users", MostMembers);
    record.Set("tot_users", Size());
    // A listener who went away stays in the map with false, so only the true ones count as online.
    record.Set("online_users", std::ranges::count((*_document)["listeners"].Members().Values(), Json(true)));
    return record;
}

void Guild::Admit(const Player& player, Rank rank)
{
    // Joining at the end keeps the order of service that Dismiss relies on. WouldTake is not asked
    // here.
    _document->Edit("members").Add(player.Id());
    SetMembership(player, Membership(Name(), Settings()["icon"], rank));
}

void Guild::Dismiss(const Player& player)
{
    SetMembership(player, Membership("", "", Rank::None));
    _document->Edit("listeners").Remove(player.Id());
    Json::ItemList& members = _document->Edit("members").EditItems();
    std::erase(members, Json(player.Id()));
    // Null dissolves the guild, and this handle has no members to read afterwards. Otherwise the
    // first member leads: of A, B and C, B takes over when A leaves, while A is merely set to
    // leader again when C leaves. A rival in front has no statistics to set, and MemberRow goes by
    // position.
    if (members.empty())
        *_document = nullptr;
    else if (const auto eldest = _call->FindPlayer(members.front().AsString()))
        eldest->Stat().Set("guild_status", static_cast<int>(Rank::Leader));
}

}  // namespace sandbox
