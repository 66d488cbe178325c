/*
 * Shows one stack as a picture and a count, and opens the sell popup for it on a tap. `Init`
 * stores the stack, fills the cell and subscribes to the two messages that the popup broadcasts as
 * it is enabled and disabled. Those messages set and clear `_popupOpen`, which `OnClick` tests.
 * `OnDestroyed` ends the subscriptions.
 */
#include "ui/screens/heroes/inventory/inventory_widget_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/inventory/inventory_sell_popup_controller.h"

namespace UI {

using GameEventsConstants::INVENTORY_POPUP_DISABLED;
using GameEventsConstants::INVENTORY_POPUP_ENABLED;

void InventoryWidgetController::Describe(base::Type<InventoryWidgetController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Icon", &InventoryWidgetController::Icon)
        .Field("Name", &InventoryWidgetController::Name)
        .Field("Amount", &InventoryWidgetController::Amount)
        .Method("OnClick", &InventoryWidgetController::OnClick);
}

void InventoryWidgetController::Init(const Ptr<InventoryItem>& item)
{
    _data = item;
    const Ptr<IConsumable> row = item->GetConsumable();
    // An item without a consumable row has no icon to load. Its picture is hidden and its id is
    // shown instead.
    if (row)
        Icon->SetSprite(UIManager::LoadSprite(row->GetIcon()));
    Icon->Object()->SetActive(row != nullptr);
    Name->SetText(item->ID);
    // The id is no name for players, and shows only where there is no picture to go by.
    Name->Object()->SetActive(!row);
    Amount->SetText(Format("x{0}", item->Quantity));

    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    events->RegisterListener(INVENTORY_POPUP_ENABLED, this, &InventoryWidgetController::PopupEnabled);
    events->RegisterListener(INVENTORY_POPUP_DISABLED, this, &InventoryWidgetController::PopupDisabled);
}

void InventoryWidgetController::OnDestroyed()
{
    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    // Must name the same messages and methods as `Init`, or the events manager would keep calling
    // a cell that has been destroyed.
    events->UnregisterListener(INVENTORY_POPUP_ENABLED, this, &InventoryWidgetController::PopupEnabled);
    events->UnregisterListener(INVENTORY_POPUP_DISABLED, this, &InventoryWidgetController::PopupDisabled);
}

void InventoryWidgetController::OnClick()
{
    // A stack without a row can't be sold, as the popup takes its name and price from that row.
    if (_popupOpen || !_data->GetConsumable())
        return;
    WindowsManager::Open<InventorySellPopupController>(
        ConstantsManager::CM::INVENTORY_SELL_POPUP_TEMPLATE, UILayer::POPUP)
        ->Init(_data);
}

}  // namespace UI
