/*
 * Applies the rules for giving and taking things to one account's JSON document. A key is first
 * resolved to an ItemType through the game data, and the type decides where the amount goes: a
 * balance in the statistics, a shelf of the inventory, a hero's cards or the companions.
 * Experience can raise the level, whose rewards pass through GrantAll again, so grants can nest. A
 * refusal is thrown, and may come when earlier pairs of a list are already applied, so the caller
 * has to undo the whole request.
 */
#include "sandbox/player.h"

#include "base/text.h"
#include "sandbox/game_data.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

namespace sandbox {

namespace {

const Refusal CannotPay("ID_ERROR_CANNOT_PAY");

/// The member of the statistics that holds a currency; empty for anything else.
std::string_view BalanceOf(ItemType type)
{
    switch (type) {
    case ItemType::SoftCurrency:
        return "soft";
    case ItemType::HardCurrency:
        return "premium";
    case ItemType::PrismCurrency:
        return "prism";
    default:
        return {};
    }
}

/// The entry with that id, which is added with the given members when there is none.
Json& EntryOf(Json& list, const std::string& id, Json fresh = {})
{
    if (Json* entry = FindBy(list, "id", id))
        return *entry;
    fresh.Set("id", id);
    return list.Add(std::move(fresh));
}

void AddDuplicates(Json& cards, const std::string& id, int duplicates)
{
    // A card or companion not owned yet is added at level 1, and all the copies, the first
    // included, are counted in "acc".
    Increase(EntryOf(cards, id, Json::Object({{"level", 1}})), "acc", duplicates);
}

}  // namespace

Player::Player(Json& document, const GameData& data)
    : _document(document)
    , _data(data)
{
}

std::string Player::Id() const
{
    return User()["_id"].AsString();
}

std::string Player::Nickname() const
{
    return User()["nickname"].AsString();
}

int Player::Level() const
{
    return Stat()["level"].AsInt();
}

Json& Player::Hero(const Json& id) const
{
    Json* hero = FindBy(Heroes(), "gamedata_id", id);
    // A hero that is listed but still locked is refused just like one that is missing.
    Require(hero && (*hero)["unlocked"].BoolOr(false));
    return *hero;
}

ItemType Player::TypeOf(const std::string& key) const
{
    // These tables come before "items", so a key that is in both takes its type from here.
    constexpr std::pair<std::string_view, ItemType> Tables[] = {{"companions", ItemType::Companion},
        {"characters", ItemType::Hero}, {"abilities", ItemType::Card}, {"gems", ItemType::Gem}};
    for (const auto& [table, type] : Tables) {
        if (!_data.Row(table, key).IsNull())
            return type;
    }
    // The number in the data is used as the enumerator's value, so the two must stay in step. A
    // key without a row gives 0.
    return static_cast<ItemType>(_data.Row("items", key)["type"].IntOr(0));
}

int Player::Count(const std::string& key) const
{
    const Json* entry = FindBy(Shelf(TypeOf(key)), "id", key);
    return entry ? (*entry)["qty"].AsInt() : 0;
}

void Player::Grant(const std::string& key, int quantity)
{
    const ItemType type = TypeOf(key);
    Require(type != ItemType::Unknown && quantity >= 0);
    if (type == ItemType::Experience || !BalanceOf(type).empty())
        return Grant(type, quantity);
    if (type == ItemType::Companion)
        return AddDuplicates(Companions(), key, quantity);
    if (type == ItemType::Card)
        return AddCard(key, quantity);
    // The quantity plays no part for a hero.
    if (type == ItemType::Hero)
        return UnlockHero(key);
    // The part before the first underscore is the hero: "lion_recipe_item" unlocks "lion". There
    // is no return, so the recipe is put on its shelf as well.
    if (type == ItemType::Recipe && base::Contains(key, "_recipe_item"))
        UnlockHero(key.substr(0, key.find('_')));
    // EntryOf would add an entry even for 0, and leave an item on the shelf that the player does
    // not have.
    if (quantity > 0)
        Increase(EntryOf(Shelf(type), key), "qty", quantity);
}

void Player::Grant(ItemType type, int quantity)
{
    if (type == ItemType::Experience)
        return AddExperience(quantity);
    Require(!BalanceOf(type).empty() && quantity >= 0);
    Increase(Stat(), BalanceOf(type), quantity);
}

void Player::GrantAll(const Json& pairs)
{
    for (const Json& pair : pairs.Items())
        Grant(pair["k"].AsString(), pair["v"].AsInt());
}

void Player::Pay(const std::string& key, int quantity)
{
    const ItemType type = TypeOf(key);
    if (!BalanceOf(type).empty())
        return Pay(type, quantity);
    Require(quantity >= 0 && Count(key) >= quantity, CannotPay);
    Json& shelf = Shelf(type);
    // Paying 3 of 3 leaves 0, and the entry is removed, so that a used-up item does not stay
    // listed. This also clears the entry that EntryOf adds when 0 of an absent item is paid.
    if (Increase(EntryOf(shelf, key), "qty", -quantity) == 0)
        std::erase_if(shelf.EditItems(), [&](const Json& entry) { return entry["id"] == key; });
}

void Player::Pay(ItemType currency, int amount)
{
    const std::string_view balance = BalanceOf(currency);
    Require(!balance.empty() && amount >= 0);
    // Premium currency that was earned goes before that which was bought.
    const int fromBought = currency == ItemType::HardCurrency ? std::max(amount - Stat()[balance].IntOr(0), 0) : 0;
    // With 30 earned and a price of 50, fromBought is 20: "premium" changes by -30 and "iap" by
    // -20. For other currencies fromBought is 0. The balances are changed before they are checked,
    // so a refusal relies on the request being undone.
    Require(
        Increase(Stat(), balance, fromBought - amount) >= 0 && Increase(Stat(), "iap", -fromBought) >= 0, CannotPay);
}

void Player::PayAll(const Json& pairs, int times)
{
    for (const Json& pair : pairs.Items())
        Pay(pair["k"].AsString(), pair["v"].AsInt() * times);
}

Json& Player::Shelf(ItemType type) const
{
    // Whatever is neither a gem nor a recipe is sought among the potions, so Grant turns
    // currencies, heroes, cards and companions aside before it comes here.
    return Inventory().Edit(type == ItemType::Gem ? "gems" : type == ItemType::Recipe ? "recipes" : "potions");
}

void Player::AddExperience(int amount)
{
    Increase(Stat(), "xp", amount);
    // One grant may pass several levels. "xp" holds only the progress since the last one: at 120
    // with 100 required, 20 remain. Without a row for the next level, the level stays and "xp"
    // keeps growing.
    for (;;) {
        const Json& next = _data.Row("playerexperience", Level() + 1);
        if (next.IsNull() || Stat()["xp"].AsInt() < next["exp_req"].AsInt())
            break;
        Increase(Stat(), "xp", -next["exp_req"].AsInt());
        Stat().Set("level", next["level"].AsInt());
        Stat().Set("energy_pve_max", next["e_pve_max"].AsInt());
        for (Json& hero : Heroes().EditItems())
            hero.Set("level", Level());
        // Comes after the level and "xp" are updated, since rewards may hold experience and enter
        // this method again. The loop then reads both afresh.
        GrantAll(next["rewards"]);
    }
    // Heroes keep the team's level, and its way to the next.
    for (Json& hero : Heroes().EditItems())
        hero.Set("xp", Stat()["xp"].AsInt());
}

void Player::AddCard(const std::string& id, int duplicates)
{
    // A card belongs to the hero whose id is its class in lower case, as "LION" and "lion". If the
    // player has no entry for that hero, the card is dropped.
    const std::string owner = base::ToLower(_data.Row("abilities", id)["cls"].TextOr(""));
    if (Json* hero = FindBy(Heroes(), "gamedata_id", owner))
        AddDuplicates(hero->Edit("abilities"), id, duplicates);
}

void Player::UnlockHero(const std::string& id)
{
    if (Json* hero = FindBy(Heroes(), "gamedata_id", id))
        hero->Set("unlocked", true);
}

}  // namespace sandbox
