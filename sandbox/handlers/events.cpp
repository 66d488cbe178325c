/*
 * Serves the running event: its weeks, its leaderboard and matches against another player on it. A
 * match is one record in the caller's "event_match" section, which RequestMatch writes and
 * CompleteMatch checks and clears. Opponents and positions both come from Boards::EventPlayers,
 * whose rows hold the player's id under "name" and the shown name under "nickname".
 */
#include "platform/guid.h"
#include "sandbox/boards.h"
#include "sandbox/event_weeks.h"
#include "sandbox/json_tools.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

/// The player just above the caller on the event's board, or the best one when the caller leads.
Json OpponentFor(Call& call)
{
    const Json board = Boards::EventPlayers(call);
    const Json* opponent = nullptr;
    // Stops at the caller with the row before it in hand: on a board of A, B and the caller, that
    // is B. A caller who is not listed gets the last row.
    for (const Json& row : board.Items()) {
        if (row["name"] == call.Me().Id())
            break;
        opponent = &row;
    }
    // Nobody stands above the caller, so the first other row is taken. A board with no other
    // player leads to the refusal below.
    if (!opponent) {
        for (const Json& row : board.Items()) {
            if (row["name"] != call.Me().Id())
                return row;
        }
    }
    Require(opponent, {"ID_ERROR_REFUSED", Status::NotFound});
    return *opponent;
}

/// An event battle against another player of the running event, fought by the caller's hero.
Json RequestMatch(Call& call)
{
    const Json& hero = call.Me().Hero(call["chr_id"]);
    const Json opponent = OpponentFor(call);
    const std::string id = platform::Guid::New().ToText();
    // Replaces a match that was never completed.
    call.Me().Section("event_match")
        = Json::Object({{"id", id}, {"hero", hero["_id"]}, {"opponent", opponent["name"]}});
    return Json::Object({{"battle_id", id},
        {"opponent",
            Json::Object({{"_id", opponent["name"]}, {"name", opponent["nickname"]}, {"rank", opponent["rank"]},
                {"level", opponent["level"]}, {"pts", opponent["wave"]}, {"character", opponent["character"]}})}});
}

Json CompleteMatch(Call& call)
{
    Json& match = call.Me().Section("event_match");
    // The match must be open and reported with the hero that requested it. Clearing it below makes
    // a second report fail here.
    Require(!match.IsNull() && match["hero"] == call.Me().Hero(call["chr_id"])["_id"]);
    Require(call["battle_result"].IsNumber());
    match = nullptr;
    return Json::Object();
}

Json Leaderboard(Call& call)
{
    const Json board = Boards::EventPlayers(call);
    Json rows = Json::Array();
    // Stays 0 when the caller is not on the board.
    int own = 0;
    for (const Json& row : board.Items()) {
        if (row["name"] == call.Me().Id())
            own = row["rank"].AsInt();
        rows.Add(Json::Object({{"user_id", row["name"]}, {"username", row["nickname"]}, {"position", row["rank"]}}));
    }
    return Json::Object({{"position", own}, {"leaderboards", rows}});
}

const Route Routes[] = {
    {"/events/list", [](Call& call) { return Json::Object({{"events", EventWeeks(call)}}); }},
    {"/events/match/request", RequestMatch},
    {"/events/match/complete", CompleteMatch},
    {"/events/leaderboard/current", Leaderboard},
};

}  // namespace
}  // namespace sandbox
