/*
 * Serves the requests that show and change a player's heroes, cards, companions, skins and gems.
 * The route table at the end sends each path to a handler, which finds the record in question
 * through call.Me() and edits it in place by reference, so the answer built from the same record
 * shows the change. Cards and companions share LevelUp, cards and heroes share Evolve, and the
 * callers pass in the tables or cost columns that differ. A failed Require ends the request.
 */
#include "base/text.h"
#include "sandbox/deeds.h"
#include "sandbox/route.h"

#include <algorithm>

namespace sandbox {
namespace {

// Leaves out the innate card, so SelectCards accepts up to 1 + 6 = 7 entries.
constexpr size_t CardSlots = 6;
constexpr size_t CompanionSlots = 2;

/// Cards and companions level up by the same rule, from tables of their own.
struct CardKind {
    std::string Table;
    // Put before a suffix to name a level table: "ability" gives "abilitylevelrequirements",
    // "abilitycostrequirements" and "abilityupgradexp".
    std::string LevelTablePrefix;
};

const CardKind Ability{"abilities", "ability"};
const CardKind Companion{"companions", "companion"};

/// What it takes to bring a card to its next level, and what the player gains by it.
struct Upgrade {
    int Duplicates = 0;  ///< -1 when the card is at its highest level.
    int Essence = 0;
    int Experience = 0;
};

// The level picks the row and the rarity picks the column. A card of rarity 3 at level 4 reads row
// 5, columns "req_abil_rar", "req_ess_rar" and "upg_xp_rar". Without a requirement there,
// Duplicates is -1.
Upgrade NextUpgrade(const Json& card, const CardKind& kind, const GameData& data)
{
    constexpr const char* Rarities[] = {"com", "unc", "rar", "epi", "leg"};
    // Rarities count from 1 and the array from 0. The clamp keeps the index inside the array: 7
    // becomes 5, which reads index 4.
    const std::string rarity = Rarities[std::clamp(data.Row(kind.Table, card["id"])["rarity"].IntOr(1), 1, 5) - 1];
    const auto row
        = [&](const char* table) { return data.Row(kind.LevelTablePrefix + table, card["level"].AsInt() + 1); };
    return {row("levelrequirements")["req_abil_" + rarity].IntOr(-1),
        row("costrequirements")["req_ess_" + rarity].IntOr(0), row("upgradexp")["upg_xp_" + rarity].IntOr(0)};
}

// Raises the card by one level, or returns false with nothing changed, because every check comes
// before the first change.
bool TryLevelUp(Call& call, Json& card, const CardKind& kind)
{
    Player& me = call.Me();
    const Upgrade upgrade = NextUpgrade(card, kind, call.Data());
    // The -1 of a finished card needs its own test: it would pass the comparison with "acc", and
    // Increase would then add a duplicate. A card never rises above the player's level: at player
    // level 10, a card of level 9 can reach 10 and stops there.
    if (upgrade.Duplicates < 0 || card["acc"].AsInt() < upgrade.Duplicates || card["level"].AsInt() >= me.Level()
        || me.Stat()["soft"].AsInt() < upgrade.Essence)
        return false;
    Increase(card, "acc", -upgrade.Duplicates);
    Increase(card, "level", 1);
    me.Pay(ItemType::SoftCurrency, upgrade.Essence);
    me.Grant(ItemType::Experience, upgrade.Experience);
    return true;
}

// The first level must succeed, or the request is refused, whichever check in TryLevelUp failed.
// Further levels are optional: the loop stops at the first one that fails, and the levels gained
// so far stay.
void LevelUp(Call& call, Json& card, const CardKind& kind, bool asFarAsPossible)
{
    Require(TryLevelUp(call, card, kind), {"ID_ERROR_CANNOT_PAY"});
    while (asFarAsPossible && TryLevelUp(call, card, kind)) {}
}

// Returns a reference into the list, so changes to it are changes to the player's record. An id
// that is not in the list is refused.
Json& Owned(Json& cards, const Json& id)
{
    Json* card = FindBy(cards, "id", id);
    Require(card);
    return *card;
}

/// The cards of a hero who is still locked can be collected and raised, too.
Json& OwnerOfCard(Call& call)
{
    // The ability's row names its hero in "cls", which is lowered to match the heroes'
    // "gamedata_id".
    const std::string id = base::ToLower(call.Data().Row("abilities", call["ability"])["cls"].TextOr(""));
    Json* hero = FindBy(call.Me().Heroes(), "gamedata_id", id);
    Require(hero);
    return *hero;
}

Json Companions(Call& call)
{
    return Json::Object({{"companions", call.Me().Companions()}});
}

Json Roster(Call& call)
{
    return Json::Object({{"characters", call.Me().Heroes()}, {"companions", call.Me().Companions()}});
}

Json WithInventory(Call& call, const Json& hero)
{
    return Json::Object({{"character", hero}, {"inventory", call.Me().Inventory()}});
}

/// A slot may be empty, but no card fills two.
void Select(Json& hero, std::string_view key, const Json& ids, Json& owned, size_t slots)
{
    // Built apart and stored only after all checks, so a refused request leaves the old selection
    // as it was.
    Json selection = Json::Array();
    for (const Json& id : ids.Items()) {
        // Empty ids may repeat, yet each still counts towards the limit: with two slots, one
        // companion and one empty id fit, but one companion and two empty ids do not.
        Require(id.AsString().empty() || (FindBy(owned, "id", id) && !Holds(selection, id)));
        selection.Add(id);
    }
    Require(selection.Size() <= slots);
    // The owned cards can lie inside this same hero, as they do for SelectCards, so they must not
    // be used after this Set.
    hero.Set(key, std::move(selection));
}

void SelectCards(Call& call)
{
    Json& hero = call.Me().Hero(call["chr_id"]);
    // The innate card is among them, and takes no slot.
    Select(hero, "sel_abilities", call["abilities"], hero.Edit("abilities"), 1 + CardSlots);
}

// Companions belong to the player and not to a hero, so several heroes may select the same one.
void SelectCompanions(Call& call)
{
    Select(
        call.Me().Hero(call["chr_id"]), "sel_companions", call["companions"], call.Me().Companions(), CompanionSlots);
}

Json SelectSkin(Call& call)
{
    Json& hero = call.Me().Hero(call["chr_id"]);
    Require(Holds(hero["skins"], call["skin"]));
    hero.Set("sel_skin", call["skin"]);
    return hero;
}

// Counts as one deed, however many levels "max" brings.
Json LevelUpCard(Call& call)
{
    Json& hero = OwnerOfCard(call);
    LevelUp(call, Owned(hero.Edit("abilities"), call["ability"]), Ability, call["max"].AsBool());
    CountDeed(call, "upgrade");
    return hero;
}

Json LevelUpCompanion(Call& call, bool asFarAsPossible)
{
    LevelUp(call, Owned(call.Me().Companions(), call["companion"]), Companion, asFarAsPossible);
    CountDeed(call, "upgrade");
    return Companions(call);
}

/// Pays for the evolution that follows the record's "evo", and returns its row.
const Json& Evolve(Call& call, Json& record, std::string_view costs)
{
    // Two lookups: the row of the current "evo" gives "next_id", and that names the row to reach.
    // At the end of the chain there is no such row, and the request is refused.
    const Json& next = call.Data().Row("evolution", call.Data().Row("evolution", record["evo"])["next_id"]);
    Require(!next.IsNull());
    Require(record["level"].AsInt() >= next["level_req"].IntOr(0), {"ID_ERROR_LEVEL_TOO_LOW"});
    call.Me().PayAll(next[costs]);
    record.Set("evo", next["id"]);
    return next;
}

Json EvolveCard(Call& call)
{
    Json& hero = OwnerOfCard(call);
    Evolve(call, Owned(hero.Edit("abilities"), call["ability"]), "abil_req_items");
    return WithInventory(call, hero);
}

Json EvolveHero(Call& call)
{
    Json& hero = call.Me().Hero(call["chr_id"]);
    const Json& skin = Evolve(call, hero, "chr_req_items")["skin"];
    // A skin that is new to the hero is added and put on at once. One already owned changes
    // nothing, so the player's own choice of skin stays.
    if (!skin.IsNull() && !Holds(hero["skins"], skin)) {
        hero.Edit("skins").Add(skin);
        hero.Set("sel_skin", skin);
    }
    CountDeed(call, "hero_evolved");
    return WithInventory(call, hero);
}

Json SocketGem(Call& call)
{
    Json& hero = call.Me().Hero(call["chr_id"]);
    const Json& gem = call.Data().Row("gems", call["gem_id"]);
    const int sockets = call.Data().Row("evolution", hero["evo"])["gem_slots_unlocked"].IntOr(0);
    // The hero's evolution decides the number of sockets: with two, a hero with one gem may take
    // another, and a hero with two may not. cmp_less compares the unsigned size with the signed
    // count by value.
    Require(!gem.IsNull() && std::cmp_less(hero["gems"].Size(), sockets));
    call.Me().Pay(gem["id"].AsString(), 1);
    call.Me().Pay(ItemType::SoftCurrency, gem["socket_cost"].IntOr(0));
    hero.Edit("gems").Add(gem["id"]);
    return WithInventory(call, hero);
}

Json RemoveGem(Call& call)
{
    Json& hero = call.Me().Hero(call["chr_id"]);
    Json::ItemList& gems = hero.Edit("gems").EditItems();
    // The same gem may sit in several sockets, and only the first match is taken out.
    const auto socket = std::ranges::find(gems, call["gem_id"]);
    Require(socket != gems.end());
    // After this, the iterator is no longer valid, so the lines below take the id from the
    // request.
    gems.erase(socket);
    call.Me().Pay(ItemType::SoftCurrency, call.Data().Row("gems", call["gem_id"])["remove_cost"].IntOr(0));
    call.Me().Grant(call["gem_id"].AsString(), 1);
    return WithInventory(call, hero);
}

const Route Routes[] = {
    {"/user/characters", Roster},
    {"/user/companions", Companions},
    {"/character/ability/select", SelectCards},
    {"/character/companions/select", SelectCompanions},
    {"/character/skin/select", SelectSkin},
    {"/character/ability/level-up", LevelUpCard},
    {"/companion/level-up", [](Call& call) { return LevelUpCompanion(call, call["max"].AsBool()); }},
    {"/companion/level-up-max", [](Call& call) { return LevelUpCompanion(call, true); }},
    {"/character/ability/evolve", EvolveCard},
    {"/character/evolve", EvolveHero},
    {"/character/gem/socket", SocketGem},
    {"/character/gem/remove", RemoveGem},
};

}  // namespace
}  // namespace sandbox
