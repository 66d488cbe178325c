#pragma once

#include "base/json.h"
#include "sandbox/item_type.h"

#include <string>

namespace sandbox {

using base::Json;
class GameData;

/// One account's document during a request, with the rules that many handlers share.
/// The sections hold the records exactly as the client reads them.
class Player {
public:
    Player(Json& document, const GameData& data);

    /// Fills an empty document with what a new player owns.
    void SetUp(const std::string& id, int number, int64_t now);

    std::string Id() const;
    std::string Nickname() const;
    int Level() const;

    Json& User() const { return Section("user"); }
    Json& Stat() const { return Section("stat"); }
    Json& Inventory() const { return Section("inventory"); }
    Json& Heroes() const { return Section("characters"); }
    Json& Companions() const { return Section("companions"); }
    Json& Settings() const { return Section("settings"); }
    Json& Campaigns() const { return Section("campaigns"); }
    /// A feature keeps its own state in a section of its own, which starts as null.
    Json& Section(std::string_view name) const { return _document.Edit(name); }

    /// Refuses the request when the player has no such hero.
    Json& Hero(const Json& id) const;

    /// What a reward key names: a companion, hero, card, gem, or a row of the "items" table.
    ItemType TypeOf(const std::string& key) const;
    /// How many gems, recipes or potions of that key the inventory holds.
    int Count(const std::string& key) const;

    /// Gives anything that has a key, as the client applies the same drop.
    void Grant(const std::string& key, int quantity);
    /// Gives a currency or experience. Experience may raise the level, which gives that level's rewards.
    void Grant(ItemType type, int quantity);
    /// Gives a list of {k, v} pairs.
    void GrantAll(const Json& pairs);

    /// These take a currency or inventory items, and refuse the request when the player has too few.
    void Pay(const std::string& key, int quantity);
    void Pay(ItemType currency, int amount);
    /// Takes a list of {k, v} pairs, that many times over.
    void PayAll(const Json& pairs, int times = 1);

private:
    Json& Shelf(ItemType type) const;
    void AddExperience(int amount);
    void AddCard(const std::string& id, int duplicates);
    void UnlockHero(const std::string& id);

    Json& _document;
    const GameData& _data;
};

}  // namespace sandbox
