/*
 * Lists inventory items in a scroll view and reports the chosen one, beside a hero's portrait and
 * level. `Init` stores the items and makes the window the scroll view's delegate, which supplies
 * the cell count, template and content. A tap travels from the cell through `OnItemSelected` to
 * the caller's action. `ShowHero` is separate and touches only the hero's part.
 */
#include "ui/screens/hub/heroes/select_item_controller.h"

#include "base/type.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace UI {

void SelectItemController::Describe(base::Type<SelectItemController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollView", &SelectItemController::ScrollView)
        .Field("CharacterImage", &SelectItemController::CharacterImage)
        .Field("LevelText", &SelectItemController::LevelText)
        .Field("LevelBar", &SelectItemController::LevelBar)
        .Field("CloseButton", &SelectItemController::CloseButton)
        .Field("NoItemsObject", &SelectItemController::NoItemsObject);
}

void SelectItemController::Init(List<Ptr<InventoryItem>> items, std::string cellPrefab, SelectAction onSelect)
{
    _items = std::move(items);
    _cellPrefab = std::move(cellPrefab);
    _onSelect = std::move(onSelect);
    NoItemsObject->SetActive(_items.IsEmpty());
    // The items and the template path are stored by now, since the delegate's answers read them.
    ScrollView->SetDelegate(this);
    ScrollView->SetDirty();
}

void SelectItemController::ShowHero(const Character& hero, int level, float levelFraction)
{
    // A character ID of "abc" loads "UI/CommonIcons/Portraits/icon_profile_abc".
    CharacterImage->SetSprite(
        UIManager::LoadSprite("UI/CommonIcons/Portraits/icon_profile_" + hero.GetCharacterData()->ID));
    LevelText->SetText(std::to_string(level));
    LevelBar->Set(levelFraction);
}

void SelectItemController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // `index` has to lie between 0 and `CellCount() - 1`, as it goes straight into `_items`.
    cell->GetComponent<SelectItemCellController>()->Init(
        _items[index], WhileAlive(this, [this](Ptr<InventoryItem> item) { OnItemSelected(item); }));
}

void SelectItemController::OnItemSelected(const Ptr<InventoryItem>& item)
{
    // A copy, since the action may call `Init` again.
    if (const SelectAction action = _onSelect)
        action(item);
}

}  // namespace UI
