/*
 * Draws from weighted pools and lists the chances of such draws. An entry either names its key or
 * a rarity, which stands for all matching cards and companions. Both functions take these from
 * CardsOfRarity and use the same weights, so a change to either rule must reach both for the
 * listed chances to match the draws.
 */
#include "sandbox/drop_pools.h"

#include "base/text.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <random>

namespace sandbox {
namespace {

std::mt19937& Dice()
{
    static std::mt19937 dice{std::random_device()()};
    return dice;
}

// Leaves out cards whose class has no row in "characters", and a hero's base and hidden abilities.
bool IsCollectable(const Json& card, const GameData& data)
{
    const Json& hero = data.Row("characters", base::ToLower(card["cls"].TextOr("")));
    return !hero.IsNull() && card["id"] != hero["base_abil"] && !Holds(hero["hidden_abils"], card["id"]);
}

Json CardsOfRarity(const GameData& data, const Json& rarity)
{
    Json ids = Json::Array();
    for (const Json& card : data.Rows("abilities")) {
        if (card["rarity"] == rarity && IsCollectable(card, data))
            ids.Add(card["id"]);
    }
    for (const Json& companion : data.Rows("companions")) {
        if (companion["rarity"] == rarity)
            ids.Add(companion["id"]);
    }
    return ids;
}

Json DrawOfRarity(const GameData& data, const Json& rarity)
{
    const Json ids = CardsOfRarity(data, rarity);
    // Must come before the draw: with no ids, the upper bound 0 - 1 would wrap round to the
    // largest size_t.
    Require(ids.Size() > 0);
    return ids[std::uniform_int_distribution<size_t>(0, ids.Size() - 1)(Dice())];
}

}  // namespace

Json DrawFromPool(const GameData& data, const Json& poolId)
{
    const Json& entries = data.Row("pools", poolId).At("entries");
    std::vector<double> weights;
    for (const Json& entry : entries.Items())
        weights.push_back(entry["weight"].DoubleOr(1));
    // A copy, so setting "k" below leaves the table unchanged. Weights 3 and 1 give the first
    // entry three draws in four.
    Json drawn = entries[std::discrete_distribution<size_t>(weights.begin(), weights.end())(Dice())];
    if (drawn.Has("rarity"))
        drawn.Set("k", DrawOfRarity(data, drawn["rarity"]));
    return drawn;
}

Json OutcomesOfPool(const GameData& data, const Json& poolId)
{
    const Json& entries = data.Row("pools", poolId).At("entries");
    double totalWeight = 0;
    for (const Json& entry : entries.Items())
        totalWeight += entry["weight"].DoubleOr(1);

    Json outcomes = Json::Array();
    for (const Json& entry : std::vector(entries.Items().rbegin(), entries.Items().rend())) {
        const Json keys = entry.Has("rarity") ? CardsOfRarity(data, entry["rarity"]) : Json::Array({entry["k"]});
        // An entry's chance is split evenly among its keys: weight 3 of 4 in total, shared by 5
        // cards, gives 0.15 each. A key that occurs in two entries is listed twice, each time with
        // its own share.
        const double chance = entry["weight"].DoubleOr(1) / totalWeight / static_cast<double>(keys.Size());
        for (const Json& key : keys.Items())
            outcomes.Add(
                Json::Object({{"k", key}, {"v", entry["v"]}, {"rarity", entry["rarity"]}, {"chance", chance}}));
    }
    return outcomes;
}

}  // namespace sandbox
