/*
 * Changes what the player owns on the sandbox server and compares what the client has cached with
 * what a new login fetches. `Give` writes on the server and then fetches the stat, heroes and
 * inventory again, while `AddRows` only writes, so its rows need `LogInAgain`. `Caches` turns the
 * managers' state into one JSON object, and `ExpectCachesMatchTheServer` takes it on both sides of
 * a restart.
 */
#include "tests/support/progression_test.h"

#include "base/json_binding.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/user_service.h"

using base::Json;
using base::ToJson;

namespace {

/// The order of a list means nothing, and an item that is used up may stay in it until the next merge.
Json Quantities(const Ptr<Inventory>& inventory)
{
    Json quantities = Json::Object();
    for (const auto& item : inventory->AllItems()) {
        if (item->Quantity != 0)
            quantities.Set(item->ID, item->Quantity);
    }
    return quantities;
}

}  // namespace

Json ProgressionTest::Caches()
{
    Json caches = Json::Object({{"stat", ToJson(Stat())}, {"companions", ToJson(Heroes()->Companions())},
        {"items", Quantities(Bag()->Inventory())}, {"tokens", ToJson(Bag()->Inventory()->Tokens)}});
    for (const auto& hero : Heroes()->Characters())
        caches.Set(hero->ID, ToJson(hero));
    for (const auto& row : Tables()->Campaign->Items) {
        // Several rows may share a chapter. They set the same key to the same list, so the repeats
        // do no harm.
        if (row->Chapter < QEL::Client::Gamedata::CampaignWrapper::FirstEventChapter)
            caches.Set(
                fmt::format("chapter {}", row->Chapter), ToJson(Progress()->GetCampaignsForChapter(row->Chapter)));
    }
    return caches;
}

bool ProgressionTest::HasBadge(NotificationType type, std::string_view id)
{
    return NotificationsManager::Instance()->GetNotificationsCountForID(type, id) > 0;
}

Ptr<CampaignData> ProgressionTest::NodeRow(std::string_view id)
{
    return Tables()->Campaign->FindByPK(id);
}

void ProgressionTest::Give(const OrderedMap<std::string, int>& rewards)
{
    OnServer([&](sandbox::Call& call) {
        for (const auto& [key, quantity] : rewards)
            call.Me().Grant(key, quantity);
    });
    // The grant was made on the server, so the client has to ask for the new state. The stat is
    // awaited first; the heroes and the inventory are then requested together.
    Answer<> stat;
    Manager()->UserService()->GetUserStat(stat.Done());
    stat.Wait();
    Answer<List<Ptr<Character>>> heroes;
    Answer<Ptr<Inventory>> inventory;
    Heroes()->GetCharacters(heroes.Done());
    Bag()->GetInventory(inventory.Done());
    heroes.Wait();
    inventory.Wait();
}

void ProgressionTest::AddRows(std::string_view table, std::string_view yaml)
{
    const Json rows = Json::ParseYaml(yaml, "test");
    for (const Json& row : rows.Items())
        Sandbox.Data().SetRow(table, row);
}

void ProgressionTest::LogInAgain()
{
    Restart();
    SignIn();
    // Drops the login's own requests, so that a test finds only those that it causes afterwards.
    Requests.Clear();
}

Ptr<CampaignCompletedResponse> ProgressionTest::Finish(std::string_view nodeId, int stars)
{
    Answer<List<std::string>> start;
    Progress()->StartCampaign(NodeRow(nodeId), start.Done());
    // The start must be answered before the result is reported, for the result belongs to a battle
    // that has begun.
    start.Wait();
    Answer<Ptr<CampaignCompletedResponse>> result;
    Progress()->CompleteCampaign({.Data = NodeRow(nodeId)}, stars, result.Done());
    return result.Result();
}

void ProgressionTest::ExpectCachesMatchTheServer()
{
    const Json cached = Caches();
    LogInAgain();
    const Json fetched = Caches();
    // Each topic is compared by itself, so a failure names the hero, chapter or other topic that
    // differs.
    for (const auto& [name, value] : fetched.Members())
        EXPECT_EQ(cached[name], value) << name;
}
