/*
 * Answers the "/user" requests: the route table at the end ties each path to a handler, which
 * reads the request through the call and changes the caller's records or builds a reply from them.
 * Renaming and the login count write to the caller's own account. Search and profiles show other
 * players, so their replies are put together from chosen members and never hand out a whole
 * record. A new login day also starts the hooks of other features.
 */
#include "base/date_time.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/regex.h"
#include "sandbox/arena.h"
#include "sandbox/route.h"
#include "sandbox/season.h"

namespace sandbox {
namespace {

// A full result ends the matching, though the loop still walks over the remaining players.
constexpr size_t MostSearchResults = 50;

bool IsAllowedName(const std::string& name, const GameData& data)
{
    // The length is counted in UTF-8 characters, not bytes. Without a maximum in the data, the
    // name's own length stands in for it, so there is no upper limit. A "#" is refused because
    // SetNickname takes everything from the first one on as the tag.
    const int length = base::utf8::Length(name);
    return length >= data.Constant("nickname_min_length").IntOr(1)
        && length <= data.Constant("nickname_max_length").IntOr(length) && !base::Contains(name, '#')
        && platform::Regex(data.Constant("nickname_regex_pcre").TextOr("")).IsMatch(name);
}

/// A player keeps the tag behind the "#", which makes every nickname unique.
Json SetNickname(Call& call)
{
    const std::string& name = call["nickname"].AsString();
    Require(IsAllowedName(name, call.Data()), {"ID_ERROR_BAD_NICKNAME"});
    const std::string before = call.Me().Nickname();
    // "Ann#12" renamed to "Bo" becomes "Bo#12". The old nickname must hold a "#", since substr
    // throws when find comes back with npos.
    call.Me().User().Set("nickname", name + before.substr(before.find('#')));
    return call.Me().User();
}

// May run many times a day: only the first call of a day gets past the comparison of dates.
void CountLoginDay(Call& call)
{
    const auto today = base::DateTime::FromUnixSeconds(call.Now()).Date();
    // A missing entry reads as the first day of 1970, so a new account's first login counts. A
    // clock that was set back counts nothing.
    const auto last = base::DateTime::FromUnixSeconds(call.Me().Section("last_login_day").Int64Or(0));
    if (today <= last)
        return;

    // Stored before the hooks run, so that a hook which leads back here does not count the day
    // twice.
    call.Me().Section("last_login_day") = today.UnixSeconds();
    // The year matters too: from March of one year to March of the next, the month alone would
    // look unchanged. The reset comes before the increase, so the first login of a month gives 1.
    if (today.Month() != last.Month() || today.Year() != last.Year())
        call.Me().User().Set("monthly_logins", 0);
    Increase(call.Me().User(), "monthly_logins", 1);
    Increase(call.Me().User(), "total_daily_logins", 1);
    // Last, so that the hooks find the counts already raised.
    Hook::RunAll(Moment::NewLoginDay, call);
}

Json CheckDailyRewards(Call& call)
{
    // A game left open past midnight gets its new day here, without signing in again.
    CountLoginDay(call);
    return call.Me().User();
}

bool Matches(const Player& player, const Json& query)
{
    const bool isInGuild = !player.Stat()["guild_id"].TextOr("").empty();
    // The guild test is an equality and not an optional filter: a query without "already_in_guild"
    // finds only players who have no guild.
    return base::ContainsIgnoreCase(player.Nickname(), query["nickname"].TextOr(""))
        && player.Level() >= query["min_level"].IntOr(0) && isInGuild == query["already_in_guild"].BoolOr(false);
}

Json SearchResult(const Player& player, const Call& call)
{
    const Json& stat = player.Stat();
    const Json& guild = call.Documents().Edit("guild", stat["guild_id"].TextOr(""));
    // The trophies go out as text, but the level as a number.
    return Json::Object(
        {{"nickname", player.Nickname()}, {"trophies", stat["trophies"].AsText()}, {"guild", guild["name"].TextOr("")},
            {"level", player.Level()}, {"icon", stat["guild_icon"].TextOr("")}, {"league", stat["league"]}});
}

Json Search(Call& call)
{
    Json found = Json::Array();
    for (const Player& player : call.AllPlayers()) {
        if (found.Size() < MostSearchResults && player.Id() != call.Me().Id() && Matches(player, call.Body()))
            found.Add(SearchResult(player, call));
    }
    return Json::Object({{"users", found}});
}

Json ProfileOf(const Player& player)
{
    // Another player sees only the cards that the hero has equipped, in their order.
    Json hero = player.Hero(player.User()["sel_chr"]);
    // Gathered in a list of its own, because the loop still searches the hero's full "abilities".
    // An equipped id without a card is skipped.
    Json equipped = Json::Array();
    for (const Json& id : hero["sel_abilities"].Items()) {
        if (const Json* card = FindBy(hero.Edit("abilities"), "id", id))
            equipped.Add(*card);
    }
    hero.Set("abilities", equipped);
    Json companions = Json::Array();
    // Unlike the cards, these keep the order of the player's list, not the order of selection.
    for (const Json& companion : player.Companions().Items()) {
        if (Holds(hero["sel_companions"], companion["id"]))
            companions.Add(companion);
    }
    return Json::Object({
        {"user", Only(player.User(), {"_id", "nickname", "sel_chr"})},
        {"stat",
            Only(player.Stat(),
                {"level", "xp", "trophies", "league", "donations", "guild_id", "guild_icon", "guild_status"})},
        {"character", hero},
        {"companions", companions},
        {"pvp", Only(player.Section("pvp"), {"h_trophies", "t_wins"})},
        {"rainbowroadcampaign", Only(player.Section("event"), {"wavescompleted", "showstatus"})},
    });
}

/// The rivals of the boards and the made-up guilds have profiles too.
Json Profile(Call& call)
{
    const std::string& nickname = call["nickname"].AsString();
    // A real player comes before a made-up rival of the same name.
    if (const auto player = call.FindPlayerByNickname(nickname))
        return ProfileOf(*player);
    Json rival = Arena::RivalAccount(nickname, call.Data());
    Require(!rival.IsNull(), {"ID_ERROR_NO_SUCH_PLAYER", Status::NotFound});
    return ProfileOf(Player(rival, call.Data()));
}

/// Keys that are left out mean the best look. Without a result, the client picks a profile for a small device itself.
Json DeviceProfile(Call& call)
{
    constexpr int MegabytesForShadows = 2048;
    // A request without "ram" counts as 0 and gets no result; exactly 2048 already gets the
    // shadows.
    if (call["ram"].IntOr(0) < MegabytesForShadows)
        return {};
    return Json::Object({{"_id", "Highest plus Shadows"}, {"postfx_shadows", true}});
}

const Hook CountAtLogin{Moment::SignedIn, CountLoginDay};

// The device profile is open to anyone, so its handler must do without call.Me().
const Route Routes[] = {
    {"/user/consent", [](Call& call) { call.Me().User().Set("require_consent", false); }},
    {"/user/attribution", [](Call& call) { call.Me().Section("attribution") = call["attribution"].AsString(); }},
    {"/user/set-nickname", SetNickname},
    {"/user/checkDailyRewards", CheckDailyRewards},
    {"/user/stat", [](Call& call) { call.AttachStat(); }},
    {"/user/pvpInfo", [](Call& call) { return Json::Object({{"pvp_info_result", SeasonInfo(call)}}); }},
    {"/user/search", Search},
    {"/user/loadout", Profile},
    {"/user/getDeviceProfile", DeviceProfile, Access::Anyone},
};

}  // namespace
}  // namespace sandbox
