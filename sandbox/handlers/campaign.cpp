/*
 * Runs the campaign: battles, other nodes, raids, timed drops and event chapters. Start spends the
 * energy and keeps one running battle in the player's "battle" section, and Revive and Complete
 * have to name its id. Complete, Pass and Raid lead to Settle, which records the stars, pays the
 * rewards and answers with the chapters that changed. Event chapters take the same path, but also
 * carry over the health a hero has used and a count of waves that ranks the players.
 */
#include "platform/guid.h"
#include "sandbox/boards.h"
#include "sandbox/campaign_progress.h"
#include "sandbox/deeds.h"
#include "sandbox/energy.h"
#include "sandbox/event_prizes.h"
#include "sandbox/event_weeks.h"
#include "sandbox/hero_health.h"
#include "sandbox/inventory_timer.h"
#include "sandbox/route.h"
#include "sandbox/season.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int StarsForSilver = 2;

bool IsBattle(const Json& row)
{
    return row["nid"] == "Battle";
}

bool IsEvent(const Json& place)
{
    // The chapter number alone decides, so this works on a node's row, a player's chapter and a
    // request body alike.
    return place["chapter"].AsInt() >= CampaignProgress::FirstEventChapter;
}

bool HasFreeDrop(const Call& call, const Json& node)
{
    // A bought drop counts as free whatever the time. Otherwise the wait ends at the very second
    // of expires_at.
    return node["paid"].AsBool() || node["expires_at"].AsInt64() <= call.Now();
}

/// The chest's treasure key: the best tier that the node has on offer.
std::string ChestOf(const Call& call, const Json& row, const Json& node)
{
    if (!HasFreeDrop(call, node))
        return "br";
    return row["go_g"].Size() > 0 ? "go" : row["si_g"].Size() > 0 ? "si" : "br";
}

void Append(Json& drops, const Json& more)
{
    for (const Json& drop : more.Items())
        drops.Add(drop);
}

/// The drops that come back after a while: a tier for each star above the first, and the featured items by turns.
Json TakeFreeDrops(Call& call, const Json& row, Json& node, int stars)
{
    Json drops = Json::Array();
    if (!HasFreeDrop(call, node))
        return drops;
    // The tiers add up: a result of MostStars takes si_g and go_g, while one star takes neither.
    if (stars >= StarsForSilver)
        Append(drops, row["si_g"]);
    if (stars == CampaignProgress::MostStars)
        Append(drops, row["go_g"]);
    // Increase returns the new count, so with three featured items turns 1, 2, 3 and 4 pick
    // indexes 0, 1, 2 and 0.
    if (const Json& featured = row["ft_item"]; featured.Size() > 0)
        drops.Add(Json::Object({{"k", featured[(Increase(node, "drop_turn", 1) - 1) % featured.Size()]}, {"v", 1}}));
    // Nothing was taken, so no wait starts and a purchase stays unused. One star on a node without
    // featured items ends here.
    if (drops.Size() == 0)
        return drops;

    // A free taking starts a new wait and puts the price back to its base. A bought one leaves the
    // running wait and the raised price alone.
    if (!node["paid"].AsBool()) {
        node.Set("expires_at", call.Now() + call.Data().Constant("campaign_drop_minutes").IntOr(0) * 60);
        node.Set("p_count", 0);
        node.Set("price", call.Data().Constant("campaign_drop_price").IntOr(0));
    }
    // Cleared in both cases, so one purchase covers one taking.
    node.Set("paid", false);
    return drops;
}

/// Records a node's result, pays its rewards and makes the answer. No stars are a defeat.
Json Settle(Call& call, CampaignProgress& progress, const Json& row, int stars)
{
    Player& me = call.Me();
    // A copy, because the code below changes the chapters and then compares them with this state.
    const Json before = me.Campaigns();
    Json& node = progress.Node(row);
    // Picked before TakeFreeDrops, which can start a new wait; after that ChestOf would answer
    // "br" for the drop just taken.
    const std::string chest = ChestOf(call, row, node);
    node.Set("played", true);

    Json drops = Json::Array();
    if (stars > 0) {
        // No stars yet means a first win, which pays br_g. The test has to come before Complete
        // records the new stars.
        if (progress.Stars(row) == 0)
            Append(drops, row["br_g"]);
        Append(drops, TakeFreeDrops(call, row, node, stars));
        progress.Complete(row, stars);
        if (IsBattle(row))
            CountDeed(call, "campaign_win");
        me.GrantAll(drops);
        me.Grant(ItemType::Experience, row["p_xp"].IntOr(0));
    }
    me.Grant(ItemType::SoftCurrency, row[stars > 0 ? "w_gold" : "l_gold"].IntOr(0));

    Json changed = Json::Array();
    // Holds compares whole chapters, so one that is new or differs in any field finds no equal in
    // the copy and is sent.
    for (const Json& chapter : me.Campaigns().Items()) {
        if (!Holds(before, chapter))
            changed.Add(chapter);
    }
    return Json::Object({{"campaigns", changed}, {"chr_xp", 0}, {"chr_level", me.Level()}, {"q_drops", drops},
        {"category_drops", Json::Array({chest})}});
}

Json Start(Call& call)
{
    Player& me = call.Me();
    CampaignProgress progress(call);
    const Json& row = progress.Row(call["campaign"]);
    const Json& node = progress.Node(row);
    // A battle that has stars can be started again only if its row allows a replay.
    Require(IsBattle(row) && (progress.Stars(row) == 0 || row["replay"].BoolOr(false)));
    const Json hero = me.Hero(call["chr_id"])["gamedata_id"];

    Energy::ForCampaign(call).Spend(row["energy"].IntOr(0));
    // The client takes these off its own inventory.
    for (const Json& potion : call["campaign"]["potions"].Items())
        me.Pay(potion.AsString(), 1);
    me.User().Set("sel_chr", hero);

    const std::string id = platform::Guid::New().ToText();
    // Replaces a battle that was left unfinished, so the old id no longer works for Revive or
    // Complete.
    me.Section("battle") = Json::Object({{"id", id}, {"row", row["id"]}, {"hero", hero}});
    return Json::Object({{"battle_id", id}, {"drops", Json::Array({ChestOf(call, row, node)})}});
}

Json& RunningBattle(Call& call)
{
    Json& battle = call.Me().Section("battle");
    // Once a win has set the section to null, the same id is refused here, so a win cannot be
    // reported twice.
    Require(!battle.IsNull() && battle["id"] == call["battle_id"]);
    return battle;
}

void Revive(Call& call)
{
    Json& battle = RunningBattle(call);
    // The count is kept in the battle itself: the first revive makes it 1, a second makes it 2 and
    // is refused.
    Require(Increase(battle, "revives", 1) == 1);
    // Without this, EndBattle would turn down the result of the revived battle.
    battle.Set("lost", false);
    call.Me().Pay(call.Data().Constant("revive_item_id").AsString(), 1);
    call.AttachInventory();
}

/// The client reports a defeat before it offers the revive, so a lost battle is kept for that.
void EndBattle(Call& call, const Json& row, bool won)
{
    // A copy, since a win sets the section to null while the hero is still needed below.
    const Json battle = RunningBattle(call);
    // The result must be for the node that Start stored. A battle marked lost takes no further
    // result until Revive clears the mark.
    Require(battle["row"] == row["id"] && !battle["lost"].BoolOr(false));
    if (won)
        RunningBattle(call) = nullptr;
    else
        RunningBattle(call).Set("lost", true);
    if (!IsEvent(row))
        return;
    // Missing or negative use counts as 0. It is written before HealAfterWave, so that the heal
    // after a win follows this battle's damage.
    call.Me().Hero(battle["hero"]).Set("rainbow_used_health", std::max(call.Body()["healthUsed"].IntOr(0), 0));
    if (won) {
        const Json& fought = call.Data().Row("battle", row["tid"]);
        // health_restored is a percentage: 25 becomes 0.25. Without the cast, integer division
        // would make it 0.
        HeroHealth::HealAfterWave(call, static_cast<float>(fought["health_restored"].IntOr(0)) / 100);
    }
}

void CountEventWaves(Call& call)
{
    size_t waves = 0;
    for (const Json& chapter : call.Me().Campaigns().Items())
        waves += IsEvent(chapter) ? chapter["completed_node_ids"].Size() : 0;
    Json& event = call.Me().Section("event");
    // Keeps the best count of this event. If a chapter reset leaves 9 completed nodes where 12
    // were stored, the player stays at 12. JoinCurrentEvent sets it back to 0.
    event.Set("wavescompleted", std::max(static_cast<int>(waves), event["wavescompleted"].IntOr(0)));
}

/// A dialogue, a treasure or a gate is passed once, and any items that it asks for are spent.
Json Pass(Call& call, CampaignProgress& progress, const Json& row)
{
    Require(!IsBattle(row));
    // A node already passed answers with no changed chapters and charges nothing, so a repeated
    // request is harmless to the player's items.
    if (progress.Stars(row) > 0)
        return Json::Object({{"campaigns", Json::Array()}});
    call.Me().PayAll(row["items_prereq"]);
    if (row["items_prereq"].Size() > 0)
        call.AttachInventory();
    // One star marks the node as passed. It pays br_g, w_gold and p_xp, but falls short of the
    // silver tier.
    return Settle(call, progress, row, 1);
}

Json Complete(Call& call)
{
    CampaignProgress progress(call);
    const Json& row = progress.Row(call["campaign"]);
    if (!IsBattle(row))
        return Pass(call, progress, row);

    const int stars = call["campaign"]["value"].AsInt();
    // Zero stars are a defeat. The range is checked before EndBattle, so a wrong value does not
    // close the battle.
    Require(stars >= 0 && stars <= CampaignProgress::MostStars);
    EndBattle(call, row, stars > 0);
    Json answer = Settle(call, progress, row, stars);
    // Has to follow Settle, which completes the node that is to be counted.
    if (IsEvent(row))
        CountEventWaves(call);
    return answer;
}

Json CompleteGate(Call& call)
{
    CampaignProgress progress(call);
    return Pass(call, progress, progress.Row(call["campaign"]));
}

Json Raid(Call& call)
{
    CampaignProgress progress(call);
    const Json& row = progress.Row(call["campaign"]);
    // No battle is fought, so the node must already have MostStars. Settle then pays for the same
    // result again, without br_g, which needs a node with no stars.
    Require(IsBattle(row) && row["replay"].BoolOr(false) && progress.Stars(row) == CampaignProgress::MostStars);
    Energy::ForCampaign(call).Spend(row["energy"].IntOr(0));
    Json answer = Settle(call, progress, row, progress.Stars(row));
    // No results screen follows a raid, so its chest shows the essence too.
    if (const int essence = row["w_gold"].IntOr(0); essence > 0)
        answer.Edit("q_drops").Add(Json::Object({{"k", "sc"}, {"v", essence}}));
    return answer;
}

/// Each purchase costs more than the last, until the free drop has come back by itself.
Json BuyDrops(Call& call)
{
    const CampaignProgress progress(call);
    Json& node = progress.Node(progress.Row(call.Body()));
    // Refuses a purchase while a free or bought drop is still to be taken.
    Require(!HasFreeDrop(call, node));
    call.Me().Pay(ItemType::HardCurrency, node["price"].AsInt());
    node.Set("paid", true);
    Increase(node, "p_count", 1);
    // With a campaign_drop_price of 20, purchases in one wait cost 20, 40 and 60.
    Increase(node, "price", call.Data().Constant("campaign_drop_price").IntOr(0));
    return node;
}

Json OverallProgress(Call& call)
{
    const CampaignProgress progress(call);
    // A copy, so that taking out the event chapters leaves the player's own record whole.
    Json chapters = call.Me().Campaigns();
    std::erase_if(chapters.EditItems(), IsEvent);
    return Json::Object({{"campaigns", chapters}, {"rainbow", EventWeeks(call)}, {"pvpInfo", SeasonInfo(call)}});
}

Json Nodes(Call& call)
{
    const Json* chapter = CampaignProgress(call).Chapter(call.Body());
    Require(chapter, {"ID_ERROR_NODE_LOCKED", Status::Forbidden});
    return Json::Object({{"campaigns", Json::Array({*chapter})}});
}

void HealHeroes(Call& call)
{
    for (Json& hero : call.Me().Heroes().EditItems())
        hero.Set("rainbow_used_health", 0);
}

/// Says whether the event is one that the player has not seen yet.
bool JoinCurrentEvent(Call& call, CampaignProgress& progress)
{
    // Runs while the section still holds the previous event's id and wave count, which are
    // overwritten below.
    MailEventPrizes(call);
    const Json id = EventWeeks(call)[0]["_id"];
    Json& event = call.Me().Section("event");
    if (event["id"] == id)
        return false;
    event = Json::Object({{"id", id}, {"wavescompleted", 0}});
    progress.ForgetEventChapters();
    HealHeroes(call);
    return true;
}

int EventRank(Call& call)
{
    const Json& own = call.Me().Section("event");
    const auto isAhead = [&own](const Player& other) {
        const Json& theirs = other.Section("event");
        return theirs["id"] == own["id"] && theirs["wavescompleted"].AsInt() > own["wavescompleted"].AsInt();
    };
    // Counts the players strictly ahead in the same event, so ties share a rank: waves of 9, 7, 7
    // and 5 give 1, 2, 2 and 4.
    return 1 + static_cast<int>(std::ranges::count_if(call.AllPlayers(), isAhead));
}

Json EventChapters(Call& call)
{
    CampaignProgress progress(call);
    // Comes before the chapters are read, or a new event would open with those of the last one.
    const bool isNewEvent = JoinCurrentEvent(call, progress);
    Json chapters = Json::Array();
    for (const Json& place : call.Body().Items()) {
        // A place without a chapter is left out of the answer, where Nodes would refuse the
        // request.
        if (const Json* chapter = progress.Chapter(place))
            chapters.Add(*chapter);
    }
    return Json::Object({{"campaigns", chapters},
        {"positions",
            Json::Object(
                {{"user", EventRank(call)}, {"guild", Boards::RankOfOwnGuild(call, Boards::EventGuilds(call))}})},
        {"health_reset", isNewEvent}});
}

/// A reset heals every hero, so it waits for a cooldown before it can be made again.
Json ResetEventChapter(Call& call)
{
    Require(IsEvent(call.Body()));
    InventoryTimer cooldown(call, "rainbow_road_reset_token");
    Require(cooldown.SecondsLeft() == 0, {"ID_ERROR_NOT_READY", Status::Conflict});
    CampaignProgress(call).ReturnToCheckpoint(call.Body());
    HealHeroes(call);
    cooldown.Start(call.Data().Constant("rainbow_road_reset_minutes").IntOr(0) * 60);
    return Nodes(call);
}

const Route Routes[] = {
    {"/campaign/start", Start},
    {"/campaign/revive", Revive},
    {"/campaign/complete", Complete},
    {"/campaign/complete/gate", CompleteGate},
    {"/campaign/raid", Raid},
    {"/campaign/drops/buy", BuyDrops},
    {"/campaign/progress", OverallProgress},
    {"/campaign/nodes", Nodes},
    {"/campaign/getNodesForChapters", EventChapters},
    {"/campaign/resetNodesForCampaign", ResetEventChapter},
};

}  // namespace
}  // namespace sandbox
