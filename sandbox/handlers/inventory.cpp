/*
 * Sells items, crafts gems and uses potions from the player's inventory. Each of these handlers
 * takes its payment first and then gives what it was for. Sell and CraftGem scale both sides by
 * the same checked Quantity, while UsePotion takes a single potion and leaves the effect to Drink,
 * which chooses it by the item's type.
 */
#include "sandbox/deeds.h"
#include "sandbox/energy.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

/// Keeps the products of quantities and prices far from overflow.
constexpr int MostAtOnce = 10'000;

// Zero passes and trades nothing, while a negative count, which would turn the sign of every
// product, is refused. At the limit of 10,000, a unit price of up to 214,748 still fits a 32-bit
// int.
int Quantity(const Call& call)
{
    const int quantity = call["qty"].AsInt();
    Require(quantity >= 0 && quantity <= MostAtOnce);
    return quantity;
}

Json Sell(Call& call)
{
    const std::string& id = call["item_id"].AsString();
    // Gems have a table of their own, and everything else is looked up in "items".
    const Json& row = call.Data().Row(call.Me().TypeOf(id) == ItemType::Gem ? "gems" : "items", id);
    const int price = row["sell_value"].IntOr(0);
    // An item without a price cannot be sold, not even for nothing.
    Require(price > 0);
    call.Me().Pay(id, Quantity(call));
    call.Me().Grant(ItemType::SoftCurrency, price * Quantity(call));
    return call.Me().Inventory();
}

// Costs are per gem: three gems with an "upcost" of 20 take the required items three times and 60
// soft currency, and count as three deeds.
Json CraftGem(Call& call)
{
    const Json& gem = call.Data().Row("gems", call["gem_id"]);
    Require(!gem.IsNull());
    Require(call.Me().Level() >= gem["req_level"].IntOr(0), {"ID_ERROR_LEVEL_TOO_LOW"});
    call.Me().PayAll(gem["req_items"], Quantity(call));
    call.Me().Pay(ItemType::SoftCurrency, gem["upcost"].IntOr(0) * Quantity(call));
    call.Me().Grant(gem["id"].AsString(), Quantity(call));
    CountDeed(call, "gem_crafted", Quantity(call));
    return call.Me().Inventory();
}

// "talent_xp" holds only the progress since the last level, so each level gained subtracts its
// requirement. From level 3 with 0, a gain of 250 against requirements of 100, 120 and 150 ends at
// level 5 with 30 left.
void TrainTalents(Json& hero, int experience, const GameData& data)
{
    // Reads "talent_level" anew on each call, which is what moves the loop on to the next row.
    const auto nextLevel = [&] { return data.Row("charactertalentexperience", hero["talent_level"].AsInt() + 1); };
    // A hero at the highest level is refused before any experience is added.
    Require(!nextLevel().IsNull());
    Increase(hero, "talent_xp", experience);
    for (Json next = nextLevel(); !next.IsNull() && hero["talent_xp"].AsInt() >= next["exp_req"].AsInt();
        next = nextLevel()) {
        Increase(hero, "talent_xp", -next["exp_req"].AsInt());
        hero.Set("talent_level", next["level"].AsInt());
    }
}

/// A hero's level follows the player's, so the player gains the experience and the heroes catch up.
void Train(Player& player, const Json& heroId, int amount)
{
    player.Hero(heroId);  // Refuses a hero that is not the player's.
    player.Grant(ItemType::Experience, amount);
}

// Adds a whole capacity, whatever energy is left.
void Refill(Energy energy)
{
    energy.Add(energy.Capacity());
}

// Only the types that act on a hero read "target_id". A refill ignores the item's "amt".
void Drink(Call& call, const std::string& id)
{
    const int amount = call.Data().Row("items", id)["amt"].IntOr(0);
    switch (call.Me().TypeOf(id)) {
    case ItemType::ExperiencePotion:
        return Train(call.Me(), call["target_id"], amount);
    case ItemType::TalentPotion:
        return TrainTalents(call.Me().Hero(call["target_id"]), amount, call.Data());
    case ItemType::CampaignEnergyPotion:
        return Energy::ForCampaign(call).Add(amount);
    case ItemType::ArenaEnergyPotion:
        return Energy::ForArena(call).Add(amount);
    case ItemType::CampaignEnergyRefill:
        return Refill(Energy::ForCampaign(call));
    case ItemType::ArenaEnergyRefill:
        return Refill(Energy::ForArena(call));
    default:
        // The event's other potions are drunk as a battle starts.
        Require(call.Data().Constant("rainbow_road_revive") == id);
        call.Me().Hero(call["target_id"]).Set("rainbow_used_health", 0);
    }
}

Json UsePotion(Call& call)
{
    const std::string& id = call["potion_id"].AsString();
    call.Me().Pay(id, 1);
    Drink(call, id);
    return Json::Object({{"inventory", call.Me().Inventory()}});
}

const Route Routes[] = {
    {"/inventory", [](Call& call) { return call.Me().Inventory(); }},
    {"/inventory/sell", Sell},
    {"/inventory/gem/craft", CraftGem},
    {"/inventory/potion/use", UsePotion},
};

}  // namespace
}  // namespace sandbox
