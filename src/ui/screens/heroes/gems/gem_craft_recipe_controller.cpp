/*
 * Lists what a craft needs and tells whether the player holds it all. `Init` stores the required
 * items and marks the scroll view dirty. The view then takes its cells from `SetCell`, which puts
 * the quantity held beside the quantity required.
 */
#include "ui/screens/heroes/gems/gem_craft_recipe_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "progression/inventory_manager.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"

#include <algorithm>

namespace UI {

namespace {

int Held(const IConsumable& item)
{
    // Asked of the inventory manager on each call and not stored here, so the check and the cells
    // both use the current count.
    return InventoryManager::Instance()->GetQuantity(item.GetID());
}

}  // namespace

void GemCraftRecipeController::Describe(base::Type<GemCraftRecipeController>& type)
{
    type.Base<Component>().Field("RecipeScrollView", &GemCraftRecipeController::RecipeScrollView);
}

void GemCraftRecipeController::Init(List<Ptr<IConsumable>> recipeItems)
{
    _recipeItems = std::move(recipeItems);
    RecipeScrollView->SetDirty();
}

bool GemCraftRecipeController::HasEnoughRecipes() const
{
    // An empty list passes. Holding 2 where 3 are required fails, and holding exactly 3 passes.
    return std::ranges::all_of(_recipeItems, [](const auto& item) { return Held(*item) >= item->GetQuantity(); });
}

std::string GemCraftRecipeController::GetCellPath(int)
{
    return ConstantsManager::CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void GemCraftRecipeController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<IConsumable>& item = _recipeItems[index];
    const auto widget = cell->GetComponent<ItemCellWidgetController>();
    widget->Init(item, Held(*item));
    widget->SetAmountText(Format("{0}/{1}", Held(*item), item->GetQuantity()));
}

}  // namespace UI
