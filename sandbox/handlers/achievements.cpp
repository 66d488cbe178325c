// A row's conditions are {deed, count}, {level}, or a node's {chapter, difficulty, node}.

#include "sandbox/deeds.h"
#include "sandbox/game_data.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"
#include "sandbox/route.h"

#include <algorithm>

namespace sandbox {

namespace {

// Measures achievement rows against the player's state and pays their rewards. Progress is worked
// out afresh from campaign, level or deed counts, while the ids already claimed or announced are
// kept in the deeds record of the row's period. Listing, claiming and announcing share
// IsCompleted, so a row listed as completed and not yet claimed is one that Claim accepts. A row
// without reset_freq belongs to Period::Ever.
std::string PeriodOf(const Json& row)
{
    return row["reset_freq"].TextOr(std::string(Period::Ever));
}

bool HasWon(const Player& player, const Json& place)
{
    return std::ranges::any_of(player.Campaigns().Items(), [&place](const Json& chapter) {
        return chapter["chapter"] == place["chapter"] && chapter["difficulty"] == place["difficulty"]
            && Holds(chapter["completed_node_ids"], place["node"]);
    });
}

int TotalOf(const Json& row)
{
    // A node's row has neither level nor count, so its total is 1, which fits the 0 or 1 that
    // ProgressOf gives for it. A level of 10 is its own total, 10.
    return row["conditions"]["level"].IntOr(row["conditions"]["count"].IntOr(1));
}

int ProgressOf(Call& call, const Json& row)
{
    const Json& goal = row["conditions"];
    if (goal.Has("node"))
        return HasWon(call.Me(), goal) ? 1 : 0;
    if (goal.Has("level"))
        return call.Me().Level();
    // The count comes from the record of the row's own period, so one deed can stand at 2 for a
    // daily row and at 40 for a lasting one. A deed without a count reads as 0.
    return DeedsOf(call, PeriodOf(row))["deeds"][goal["deed"].TextOr("")].IntOr(0);
}

bool IsCompleted(Call& call, const Json& row)
{
    const Json& before = call.Data().Row("achievements", row["prereq"]);
    // Walks up the chain of prereq rows, and stops at the first unmet one or where prereq finds no
    // row. The chain in the data must therefore have an end.
    return ProgressOf(call, row) >= TotalOf(row) && (before.IsNull() || IsCompleted(call, before));
}

Json RecordsOf(Call& call, std::string_view period)
{
    Json records = Json::Array();
    for (const Json& row : call.Data().Rows("achievements")) {
        if (PeriodOf(row) != period)
            continue;
        // Progress is capped at the total, so 7 deeds of 5 show as 5 of 5. Such a row can still
        // have completed false while its prerequisite is open.
        records.Add(Json::Object({{"id", row["id"]}, {"completed", IsCompleted(call, row)},
            {"progress", std::min(ProgressOf(call, row), TotalOf(row))}, {"total", TotalOf(row)},
            {"claimed", Holds(DeedsOf(call, period)["claimed"], row["id"])}}));
    }
    return records;
}

Json Achievements(Call& call)
{
    Json quests = Json::Array();
    for (const std::string_view period : {Period::Daily, Period::Weekly}) {
        const Json tasks = RecordsOf(call, period);
        quests.Add(Json::Object({{"type", period}, {"e_at", DeedsOf(call, period)["ends_at"]}, {"items", tasks}}));
    }
    return Json::Object({{"achievements", RecordsOf(call, Period::Ever)}, {"quests", quests}});
}

void Claim(Call& call)
{
    const Json& row = call.Data().Row("achievements", call["a_id"]);
    Require(!row.IsNull(), {"ID_ERROR_REFUSED", Status::NotFound});
    Require(IsCompleted(call, row));
    // A reference into the stored record, so the Add below is what makes a second claim in the
    // same period fail.
    Json& claimed = DeedsOf(call, PeriodOf(row)).Edit("claimed");
    Require(!Holds(claimed, row["id"]));
    claimed.Add(row["id"]);
    call.Me().GrantAll(row["rewards"]);
    // A claim is a deed itself, so other rows can count claims. Weekly rows go under "achievement"
    // too.
    CountDeed(call, PeriodOf(row) == Period::Daily ? "daily_quest" : "achievement");
}

void AnnounceCompleted(Call& call)
{
    Json items = Json::Array();
    for (const Json& row : call.Data().Rows("achievements")) {
        // The announced ids keep a completed row from being sent again after each request.
        if (!IsCompleted(call, row) || Holds(DeedsOf(call, PeriodOf(row))["announced"], row["id"]))
            continue;
        DeedsOf(call, PeriodOf(row)).Edit("announced").Add(row["id"]);
        items.Add(Only(row, {"id"}));
    }
    if (items.Size() > 0)
        call.Send(call.Me().Id(), "achievementReceived", Json::Object({{"items", items}}));
}

const Hook Announce{Moment::Served, AnnounceCompleted};

const Route Routes[] = {
    {"/achievements", Achievements},
    {"/achievements/claim", Claim},
};

}  // namespace

}  // namespace sandbox
