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

bool IsCollectable(const Json& card, const GameData& data)
{
    const Json& hero = data.Row("characters", base::ToLower(card["cls"].TextOr("")));
    return !hero.IsNull() && card["id"] != hero["base_abil"] && !Holds(hero["hidden_abils"], card["id"]);
}

Json DrawOfRarity(const GameData& data, const Json& rarity)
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
    Json drawn = entries[std::discrete_distribution<size_t>(weights.begin(), weights.end())(Dice())];
    if (drawn.Has("rarity"))
        drawn.Set("k", DrawOfRarity(data, drawn["rarity"]));
    return drawn;
}

}  // namespace sandbox
