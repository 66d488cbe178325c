/*
 * Shows a large card for one treasure, and beside it the amount that the player owns. The Init
 * overloads for a consumable wrap it in a TreasureConfig, and they all end in the one that stores
 * _treasure and then builds the card and the owned amount. That order matters, because ShowCard,
 * CreateCard and ShowOwnedAmount all read _treasure.
 */
#include "ui/battle/rewards/item_view_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "engine/animation/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void ItemViewController::Describe(base::Type<ItemViewController>& type)
{
    type.Base<WindowController>()
        .Field("_CardContainer", &ItemViewController::_CardContainer)
        .OptionalField("_InventoryObject", &ItemViewController::_InventoryObject)
        .OptionalField("_InventoryCount", &ItemViewController::_InventoryCount)
        .OptionalField("_ItemCell", &ItemViewController::_ItemCell)
        .OptionalField("_Animator", &ItemViewController::_Animator);
}

void ItemViewController::Init(const Ptr<IConsumable>& consumable, bool hideExtras, bool showQuantity)
{
    if (_Animator && hideExtras)
        _Animator->SetTrigger(CM::TRIGGER_HIDE_EXTRAS);
    Init(consumable, nullptr);
    // Has to follow the other Init, which creates _widget and ends by hiding its quantity.
    _widget->ShowQuantity(showQuantity);
}

void ItemViewController::Init(const Ptr<IConsumable>& consumable, const Ref<TreasureSummaryWidgetController>& widget)
{
    Init(New<TreasureConfig>(consumable), widget);
}

void ItemViewController::Init(const Ptr<TreasureConfig>& treasure, const Ref<TreasureSummaryWidgetController>& widget)
{
    _treasure = treasure;
    ShowCard(widget);
    ShowOwnedAmount();
}

void ItemViewController::ShowCard(const Ref<TreasureSummaryWidgetController>& source)
{
    // Clears the card of an earlier Init, so that a window that is filled again does not stack two
    // of them.
    _CardContainer->DestroyChildren();
    _widget = source ? Instantiate(source, _CardContainer) : CreateCard();
    RewardDisplay::FillContainer(_widget->Object());
    // A copied card is filled anew as well, so the source decides which widget is used, while the
    // content comes from _treasure.
    _widget->Init(_treasure);
    _widget->SetInteractable(false);
    _widget->ShowQuantity(false);
}

Ref<TreasureSummaryWidgetController> ItemViewController::CreateCard() const
{
    // The cards of abilities, companions and heroes are widgets of other kinds; here they take the plain one.
    const auto card = UIManager::LoadPrefab(RewardDisplay::CardTemplateOf(*_treasure->Treasure()), false);
    // Both a prefab that did not load and one without this component lead to the general template
    // below.
    if (const auto widget = card ? card->GetComponent<TreasureSummaryWidgetController>() : nullptr)
        return Instantiate(widget, _CardContainer);
    return UIManager::Create<TreasureSummaryWidgetController>(CM::TREASURE_SUMMARY_WIDGET_TEMPLATE, _CardContainer);
}

void ItemViewController::ShowOwnedAmount()
{
    const Ptr<IConsumable> item = _treasure->Treasure();
    // Team experience has no owned amount to show, so its block is hidden. Setting the state for
    // the other types too brings the block back when the window is filled again.
    if (_InventoryObject)
        _InventoryObject->SetActive(item->ConsumableType() != Consumables::Types::TeamXP);
    if (_ItemCell)
        _ItemCell->Init(item, ItemCellWidgetController::OwnQuantity, false, false);
    // This is what the player owns, not the quantity that the treasure carries.
    if (_InventoryCount)
        _InventoryCount->SetText(RewardDisplay::Times(RewardDisplay::OwnedAmount(*item)));
}

}  // namespace UI
