/*
 * Founds, finds and runs guilds: joining, approval, leaving, kicking and search. Guild changes the
 * membership, and a message in the guild's chat tells of each joining, leaving or kick. An open
 * guild admits the caller at once, while a closed one gets a request in its chat that the leader
 * approves later. Welcome applies the size and trophy limits on both ways in, because either may
 * have changed since the request was made.
 */
#include "base/text.h"
#include "base/utf8.h"
#include "platform/regex.h"
#include "sandbox/boards.h"
#include "sandbox/guild_chat.h"
#include "sandbox/route.h"

#include <algorithm>

namespace sandbox {
namespace {

using Kind = GuildChat::Kind;

constexpr size_t MostSearchResults = 50;
constexpr std::string_view Anything = "*";
constexpr int LongestDescription = 500;
/// The "_c" of a request to join that is no longer open.
constexpr int Approved = 1;
constexpr int JoinedElsewhere = -1;

/// The client reads a 403 here as "you are in a guild already".
void RequireNoGuild(Call& call)
{
    Require(Guild::NameOf(call.Me()).empty(), {"ID_ERROR_ALREADY_IN_GUILD", Status::Forbidden});
}

Guild LedByCaller(Call& call)
{
    // The guild is taken from the caller and not from the request, so a leader can act on no other
    // guild.
    const Guild guild = Guild::Own(call);
    Require(call.Me().Stat()["guild_status"] == static_cast<int>(Guild::Rank::Leader),
        {"ID_ERROR_NOT_GUILD_LEADER", Status::Forbidden});
    return guild;
}

Json Info(Call& call, const Guild& guild)
{
    Json board = Boards::Guilds(call);
    // The board has to list this guild, as the result of FindBy is followed without a test. Create
    // depends on this for a guild that it has just founded.
    const Json position = (*FindBy(board, "id", guild.Name()))["rank"];
    // A copy, so global_pos goes into the answer and not into the guild's own record.
    Json record = guild.Record();
    record.Set("global_pos", position);
    return Json::Object({{"guild", record}, {"pos", position}, {"online", record["online_users"]}});
}

bool IsAllowedName(const std::string& name, const GameData& data)
{
    const int length = base::utf8::Length(name);
    // Without the constants, the shortest name has 1 character and there is no upper limit, since
    // the length is then compared with itself.
    return length >= data.Constant("guild_min_name_size").IntOr(1)
        && length <= data.Constant("guild_max_name_size").IntOr(length)
        && platform::Regex(data.Constant("guild_regex_pcre").TextOr("")).IsMatch(name);
}

Json Create(Call& call)
{
    RequireNoGuild(call);
    const std::string& name = call["_id"].AsString();
    Require(IsAllowedName(name, call.Data()), {"ID_ERROR_BAD_GUILD_NAME"});
    Require(base::utf8::Length(call.Body()["message"].TextOr("")) <= LongestDescription);
    // Names that differ only in case count as the same, so "Wolves" rules out "wolves".
    const auto hasName = [&name](const Guild& other) { return base::EqualsIgnoreCase(other.Name(), name); };
    Require(std::ranges::none_of(Guild::All(call), hasName), {"ID_ERROR_GUILD_NAME_TAKEN"});

    // Paid after the checks on guild, name and message, so a request that fails one of them costs
    // nothing.
    call.Me().Pay(ItemType::SoftCurrency, call.Data().Constant("guild_essence_create_cost").IntOr(0));
    call.AttachInventory();
    return Info(call, Guild::Found(call, call.Body()));
}

void Welcome(Guild& guild, const Player& player)
{
    // Tested first, so a player who also lacks the trophies for a full guild hears that it is
    // full.
    Require(guild.Size() < Guild::MostMembers, {"ID_ERROR_GUILD_FULL"});
    Require(guild.WouldTake(player), {"ID_ERROR_GUILD_WANTS_TROPHIES"});
    guild.Admit(player);
}

/// An answer without a guild says that the leader has been asked.
Json Join(Call& call)
{
    RequireNoGuild(call);
    Guild guild = Guild::Named(call, call["guild"].AsString());
    GuildChat chat(guild);
    if (guild.IsOpen()) {
        // Comes before the post, so a player who is turned away leaves no Joined message in the
        // chat.
        Welcome(guild, call.Me());
        chat.Post(call.Me(), Kind::Joined);
        return Info(call, guild);
    }

    // WouldTake does not say why it fails, so the size decides which reason is given: a guild
    // below MostMembers must want more trophies.
    Require(guild.WouldTake(call.Me()),
        {guild.Size() < Guild::MostMembers ? "ID_ERROR_GUILD_WANTS_TROPHIES" : "ID_ERROR_GUILD_FULL"});
    const auto isPending = [&](const Json& message) {
        return GuildChat::Is(message, Kind::AskToJoin) && message["_c"] == 0
            && chat.AuthorOf(message).Id() == call.Me().Id();
    };
    // Asking again while a request is pending adds no second message and gets the same empty
    // answer.
    if (std::ranges::none_of(chat.Messages(), isPending))
        chat.Post(call.Me(), Kind::AskToJoin);
    return Json::Object();
}

Json Approve(Call& call)
{
    Guild guild = LedByCaller(call);
    GuildChat chat(guild);
    Json& request = chat.Named(Kind::AskToJoin);
    Require(request["_c"] == 0, {"ID_ERROR_REQUEST_CLOSED"});
    const Player applicant = chat.AuthorOf(request);
    // The applicant may have joined another guild since asking. The request is closed either way,
    // and its "_c" tells the two outcomes apart.
    const bool isFree = Guild::NameOf(applicant).empty();
    request.Set("_c", isFree ? Approved : JoinedElsewhere);
    chat.Announce(request);

    // Made before Post adds to the same chat, so the request reference is not used after that.
    const Json answer = Json::Object({{"message", GuildChat::Public(request)}});
    if (isFree) {
        Welcome(guild, applicant);
        chat.Tell(call.Me().Id(), chat.Post(applicant, Kind::Joined));
    }
    return answer;
}

void Leave(Call& call)
{
    Guild guild = Guild::Own(call);
    // Posted while the caller is still a member; Dismiss ends that.
    GuildChat(guild).Post(call.Me(), Kind::Left);
    guild.Dismiss(call.Me());
}

Json Kick(Call& call)
{
    Guild guild = LedByCaller(call);
    const auto target = call.FindPlayerByNickname(call["targetId"].AsString());
    // Leaders cannot kick themselves. A player from another guild gets the same refusal as an
    // unknown nickname.
    Require(target && target->Id() != call.Me().Id() && Guild::NameOf(*target) == guild.Name(),
        {"ID_ERROR_NO_SUCH_PLAYER", Status::NotFound});

    GuildChat chat(guild);
    const Json notice = chat.Post(call.Me(), Kind::Kicked, Json::Object({{"target_id", target->Nickname()}}));
    // The client does not list this answer's message by itself.
    chat.Tell(call.Me().Id(), notice);
    guild.Dismiss(*target);
    return Json::Object({{"message", GuildChat::Public(notice)}});
}

/// "*" stands for any name or region.
bool Matches(Call& call, const Guild& guild)
{
    const Json& query = call.Body();
    const std::string name = query["id"].TextOr("");
    const std::string region = query["region"].TextOr("");
    // A max_members that is missing, 0 or negative sets no upper limit. Missing minimums count as
    // 0, and without can_join the guilds that would turn the caller away are listed too.
    const int mostMembers = query["max_members"].IntOr(0);
    return (name == Anything || base::ContainsIgnoreCase(guild.Name(), name))
        && (region.empty() || region == Anything || guild.Settings()["region"] == region)
        && guild.Size() >= query["min_members"].IntOr(0) && (mostMembers <= 0 || guild.Size() <= mostMembers)
        && guild.Trophies() >= query["min_points"].IntOr(0)
        && (!query["can_join"].BoolOr(false) || guild.WouldTake(call.Me()));
}

Json Search(Call& call)
{
    Json found = Json::Array();
    for (const Guild& guild : Guild::All(call)) {
        // Keeps the first 50 matches in the order of Guild::All. The size is tested first, so
        // Matches no longer runs once the list is full.
        if (found.Size() < MostSearchResults && Matches(call, guild))
            found.Add(guild.Record());
    }
    return Json::Object({{"guilds", found}});
}

Json Roster(Call& call)
{
    // The guild is named by the request, so its members can be listed by players outside it.
    return Json::Object(
        {{"leaderboard", Boards::Ranked(Guild::Named(call, call["guild"].AsString()).Members(), "trophies")}});
}

const Route Routes[] = {
    {"/guild", Create},
    {"/guild/join", Join},
    {"/guild/approve", Approve},
    {"/guild/leave", Leave},
    {"/guild/kick", Kick},
    {"/guild/search", Search},
    {"/guild/info", [](Call& call) { return Info(call, Guild::Named(call, call["guild"].AsString())); }},
    {"/guild/leaderboard", Roster},
};

}  // namespace
}  // namespace sandbox
