#pragma once

#include "client/data/i_consumable.h"
#include "client/data/model/store/product_drop.h"
#include "client/data/tables/key_value.h"

/// Turns reward keys into things to show, and received drops into changes of the client's caches.
namespace QEL::Client::Consumables {

/// Searches the companions, characters, abilities, gems and items, in that order. None when no table has the key.
Ptr<IConsumable> FindItemByKey(std::string_view key);
/// Copies of the rows, each with its pair's quantity. Keys without a row are left out.
List<Ptr<IConsumable>> GetRewardConsumables(const KeyValueList& rewards);
/// The row of the drop's key or, without a key, of its type.
Ptr<IConsumable> FindByProduct(const ProductDrop& drop);
inline Ptr<IConsumable> FindByProduct(const Ptr<ProductDrop>& drop)
{
    return FindByProduct(*drop);
}

/// Adds granted cards, companions, recipes, gems and potions to the caches, so that they show without a new fetch.
/// Currencies and experience come with the player's statistics instead. `action_src` names the flow for analytics.
void UpdateClientWithDrops(const List<Ptr<IConsumable>>& drops, const std::string& action_src);
void UpdateClientWithDrops(const List<Ptr<ProductDrop>>& drops, const std::string& action_src);

bool IsCurrency(Types type);
bool IsCurrency(const Ptr<IConsumable>& consumable);
/// `SoftCurrency` for a number that is no type.
Types GetType(int code);
/// The hero that a recipe such as "jack_recipe_item" unlocks; none for other recipes.
Ptr<ProductDrop> GetCharacterDropFromRecipe(std::string_view recipeId);

}  // namespace QEL::Client::Consumables
