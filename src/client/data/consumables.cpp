/*
 * Looks reward keys up in the design tables and books received drops into the managers' caches.
 * Reward quantities are set on copies of the rows found, so the rows themselves stay as they were.
 * A list of drops goes through fixed stages: recipes unlock their heroes while the quantities are
 * summed by key, the sums go to the character, products and inventory managers, each drop is
 * reported to analytics, and the upgrade notifications are refreshed last.
 */
#include "client/data/consumables.h"

#include "app/analytics/analytics_manager.h"
#include "base/text.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/store/item_type_data.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"

namespace QEL::Client::Consumables {

namespace {

/// Quantities by item key, for each cache that drops go to.
struct DropSums {
    using Counts = OrderedMap<std::string, int>;

    void Add(const IConsumable& drop);
    void Apply() const;

    Counts Cards;
    Counts Companions;
    Counts Recipes;
    Counts Gems;
    Counts Potions;
};

void DropSums::Add(const IConsumable& drop)
{
    // A key's first use starts its count at 0, so two drops of one key with quantities 2 and 3 end
    // as a single entry of 5.
    const auto addTo = [&drop](Counts& counts) { counts[drop.GetID()] += drop.GetQuantity(); };
    // Potions are recognised by a test rather than by one enum value, so they are sorted out
    // before the switch.
    if (IsPotion(drop.ConsumableType()))
        return addTo(Potions);
    switch (drop.ConsumableType()) {
    case Types::Ability:
        return addTo(Cards);
    case Types::Companion:
        return addTo(Companions);
    case Types::Recipe:
        return addTo(Recipes);
    case Types::Gem:
        return addTo(Gems);
    default:
        return;
    }
}

void DropSums::Apply() const
{
    // A manager is called only when there is something for it, so a list of nothing but currencies
    // touches no cache.
    if (!Cards.empty())
        CharacterManager::Instance()->UpdateCharactersWithAbilities(Cards);
    if (!Companions.empty())
        CharacterManager::Instance()->UpdateCompanions(Companions);
    if (!Recipes.empty()) {
        // Both managers get the same recipe sums, since each keeps its own view of them.
        ProductsManager::Instance()->UpdateProductsWithRecipes(Recipes);
        InventoryManager::Instance()->UpdateInventoryRecipes(Recipes);
    }
    if (!Gems.empty())
        InventoryManager::Instance()->UpdateInventoryGems(Gems);
    if (!Potions.empty())
        InventoryManager::Instance()->UpdateInventoryPotions(Potions);
}

void ReportGain(const IConsumable& drop, const std::string& action)
{
    const std::string key = drop.GetID();
    AnalyticsManager::ReportInventoryEvent({.eventType = "inventory_gain_f",
        .action = action,
        .target = key.empty() ? EnumName(drop.ConsumableType()) : key,
        .target_quantity = drop.GetQuantity()});
}

// The member pointer names the quantity field, because the row types do not share one: some call
// it Quantity, others _quantity.
template<class Row, class Quantity>
Ptr<IConsumable> CopyOf(const Ptr<Row>& row, Quantity Row::* field, int quantity)
{
    const auto copy = New<Row>(*row);
    (*copy).*field = quantity;
    return copy;
}

// Tries the concrete row types in turn and takes whatever is left for an item, so the row must
// come from one of the five tables that FindItemByKey searches.
Ptr<IConsumable> WithQuantity(const Ptr<IConsumable>& row, int quantity)
{
    if (const auto companion = row.As<CompanionData>())
        return CopyOf(companion, &CompanionData::Quantity, quantity);
    if (const auto character = row.As<CharacterData>())
        return CopyOf(character, &CharacterData::_quantity, quantity);
    if (const auto card = row.As<AbilityData>())
        return CopyOf(card, &AbilityData::_quantity, quantity);
    if (const auto gem = row.As<GemData>())
        return CopyOf(gem, &GemData::_quantity, quantity);
    return CopyOf(row.As<ItemData>(), &ItemData::Quantity, quantity);
}

}  // namespace

Ptr<IConsumable> FindItemByKey(std::string_view key)
{
    const auto tables = Tables();
    if (const auto companion = tables->Companions->FindByPK(key))
        return companion;
    if (const auto character = tables->Characters->FindByPK(key))
        return character;
    if (const auto card = tables->Abilities->FindByPK(key))
        return card;
    if (const auto gem = tables->Gems->FindByPK(key))
        return gem;
    return tables->Items->FindByPK(key);
}

List<Ptr<IConsumable>> GetRewardConsumables(const KeyValueList& rewards)
{
    List<Ptr<IConsumable>> consumables;
    for (const auto& reward : rewards) {
        if (const auto row = FindItemByKey(reward.Key))
            consumables.Add(WithQuantity(row, reward.GetValue()));
    }
    return consumables;
}

Ptr<IConsumable> FindByProduct(const ProductDrop& drop)
{
    if (!drop.Key.empty())
        return FindItemByKey(drop.Key);
    // Only a drop without a key passes its quantity on; with a key, the row comes back as the
    // table has it.
    return ItemTypeData::ValueOf(Tables()->ItemTypes->FindByPK(static_cast<int>(drop.Type)), drop.Quantity);
}

void UpdateClientWithDrops(const List<Ptr<IConsumable>>& drops, const std::string& action_src)
{
    DropSums sums;
    // The entries are used without a test, so the list must not hold null. Unlocking happens in
    // this loop, before Apply hands out the sums.
    for (const auto& drop : drops) {
        if (drop->ConsumableType() == Types::Recipe)
            CharacterManager::Instance()->UnlockCharacterByRecipe(drop->GetID());
        sums.Add(*drop);
    }
    sums.Apply();
    // Reports go out per drop and not per sum: 2 and 3 of one key make two events.
    for (const auto& drop : drops)
        ReportGain(*drop, action_src);
    CharacterManager::Instance()->UpdateUpgradableNotifications();
}

void UpdateClientWithDrops(const List<Ptr<ProductDrop>>& drops, const std::string& action_src)
{
    UpdateClientWithDrops(List<Ptr<IConsumable>>(drops.begin(), drops.end()), action_src);
}

bool IsCurrency(Types type)
{
    return type == Types::SoftCurrency || type == Types::HardCurrency || type == Types::PrismCurrency;
}

bool IsCurrency(const Ptr<IConsumable>& consumable)
{
    return IsCurrency(consumable->ConsumableType());
}

Types GetType(int code)
{
    // A plain cast would accept numbers that match no enumerator, so the number must have a name
    // first. Types() only tells which enum to describe.
    return DescribeEnum(Types()).NameOf(code).empty() ? Types::SoftCurrency : static_cast<Types>(code);
}

Ptr<ProductDrop> GetCharacterDropFromRecipe(std::string_view recipeId)
{
    // Cuts at the first underscore: "jack_recipe_item" gives "jack", and "_recipe_item" gives an
    // empty id, which ends in none. Without an underscore the whole text is taken, and the next
    // test turns it away.
    const std::string heroId(recipeId.substr(0, recipeId.find('_')));
    if (heroId.empty() || !base::Contains(recipeId, "_recipe_item"))
        return {};
    const auto hero = CharacterManager::Instance()->GetCharacterByID(heroId);
    return hero ? New<ProductDrop>(Types::Character, hero->ID, 1) : nullptr;
}

}  // namespace QEL::Client::Consumables
