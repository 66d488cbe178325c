/*
 * Picks the template path for a reward card, from the most particular choice to the most general.
 * A card named in the item's table row wins if its prefab exists, then potions share one card, and
 * then the type decides. For characters and recipes the item id splits the choice once more. A
 * type without a case gets the treasure summary template.
 */
#include "ui/framework/widgets/display/card_prefabs_helper.h"

#include "base/text.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/store/item_data.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"

namespace CardPrefabsHelper {
namespace {

namespace CM = ConstantsManager::CM;
using Consumables::Types;

std::optional<std::string> OwnCard(std::string_view itemId)
{
    const auto item = itemId.empty() ? nullptr : Tables()->Items->FindByPK(itemId);
    if (!item || item->CardPath.empty())
        return std::nullopt;
    // The two parts are joined as they stand, so any separator must already be in one of them.
    const std::string path = CM::UI_ITEMCARDS_DIR + item->CardPath;
    // A row that names a prefab which does not exist counts as having no card, and the type
    // decides instead.
    return UIManager::PrefabExists(path) ? std::optional(path) : std::nullopt;
}

// Without a character manager no hero counts as owned, so a character then gets the enemy card.
bool IsOwnedHero(std::string_view id)
{
    return !id.empty() && CharacterManager::Instance() && CharacterManager::Instance()->HasCharacter(id);
}

std::string RecipeCard(std::string_view itemId)
{
    // The order matters for an id that holds both words: "gacha_key" gets the key card.
    if (base::Contains(itemId, "key"))
        return CM::TOOLTIP_KEYCARD_TEMPLATE;
    return base::Contains(itemId, "gacha") ? CM::TOOLTIP_GACHACARD_TEMPLATE : CM::TOOLTIP_EVOPEARLCARD_TEMPLATE;
}

}  // namespace

std::string GetCardPrefabPathForConsumable(Types consumableType, std::string_view itemId)
{
    if (const std::optional<std::string> own = OwnCard(itemId))
        return *own;
    if (IsPotion(consumableType))
        return CM::TOOLTIP_POTIONCARD_TEMPLATE;

    switch (consumableType) {
    case Types::Character:
        return IsOwnedHero(itemId) ? CM::CARD_HERO : CM::TOOLTIP_ENEMYCARD_TEMPLATE;
    case Types::Ability:
    case Types::Companion:
        return "UI/Hud/AbilityCardButton";
    case Types::TeamXP:
    case Types::SoftCurrency:
    case Types::HardCurrency:
    case Types::PrismCurrency:
        return CM::TOOLTIP_CURRENCYCARD_TEMPLATE;
    case Types::Gem:
        return CM::TOOLTIP_GEMCARD_TEMPLATE;
    case Types::Recipe:
        return RecipeCard(itemId);
    default:
        return CM::TREASURE_SUMMARY_WIDGET_TEMPLATE;
    }
}

}  // namespace CardPrefabsHelper
