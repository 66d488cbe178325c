/*
 * Lets the player pick how many of a stack to sell, asks for a yes or no, and sends the sale. The
 * buttons change `_toSell` through `Choose`, which clamps it and redraws the texts and button
 * states. `OnClick` turns the busy state on, and it stays on until the player declines or the sale
 * is answered. A sale that succeeds leads to `OnSold`, which tells the satchel to reload and
 * closes the popup.
 */
#include "ui/screens/heroes/inventory/inventory_sell_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/heroes/inventory/inventory_controller.h"

namespace UI {

void InventorySellPopupController::Describe(base::Type<InventorySellPopupController>& type)
{
    using Popup = InventorySellPopupController;
    type.Base<WindowController>()
        .Field("Title", &Popup::Title)
        .Field("Description", &Popup::Description)
        .Field("Amount", &Popup::Amount)
        .Field("EssenceValue", &Popup::EssenceValue)
        .Field("UpButton", &Popup::UpButton)
        .Field("DownButton", &Popup::DownButton)
        .Field("AllButton", &Popup::AllButton)
        .Field("CardContainer", &Popup::CardContainer)
        .Method("OnIncrease", &Popup::OnIncrease)
        .Method("OnDecrease", &Popup::OnDecrease)
        .Method("OnAllSelected", &Popup::OnAllSelected)
        .Method("OnClick", &Popup::OnClick);
}

void InventorySellPopupController::OnEnabled()
{
    // The satchel's cells listen for this and ignore taps until `OnDisabled` sends its
    // counterpart, so a second popup is not opened over this one.
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::INVENTORY_POPUP_ENABLED);
}

void InventorySellPopupController::OnDisabled()
{
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::INVENTORY_POPUP_DISABLED);
}

// Needs an item whose `GetConsumable` is not null, which the satchel's cell checks before it opens
// the popup. `_data` has to be set before `Refresh` reads it.
void InventorySellPopupController::Init(const Ptr<InventoryItem>& item)
{
    _data = item;
    const Ptr<IConsumable> row = item->GetConsumable();
    if (const auto card = TreasureSummaryWidgetController::CreateFor(*row, CardContainer))
        card->ShowStack(row, item->Quantity);
    Refresh();
}

void InventorySellPopupController::Refresh()
{
    const Ptr<IConsumable> row = _data->GetConsumable();
    Title->SetText(Localize("ID_HEADER_SELL") + " " + row->GetLocalizedName());
    Description->SetText(Format("{0}/{1}", _toSell, _data->Quantity));
    // The price of the chosen part, not of the stack: 3 pieces worth 20 each read "x 60".
    Amount->SetText(Format("x {0}", _toSell * row->GetSellValue()));
    EssenceValue->SetText(std::to_string(CurrentPlayer::Stat()->SoftCurrency));

    // With 1 chosen of 5, up and all are enabled and down is not. At 5 of 5 it is the reverse, and
    // a stack of 1 disables all three.
    const ButtonState more = _toSell < _data->Quantity ? ButtonState::IDLE : ButtonState::DISABLED;
    UpButton->SetState(more);
    AllButton->SetState(more);
    DownButton->SetState(_toSell > 1 ? ButtonState::IDLE : ButtonState::DISABLED);
}

void InventorySellPopupController::Choose(int quantity)
{
    // For a stack of 5, a request for 6 becomes 5 and a request for 0 becomes 1, so the callers
    // can add or subtract one without checking.
    _toSell = std::max(std::min(quantity, _data->Quantity), 1);
    Refresh();
}

void InventorySellPopupController::OnClick()
{
    // Each way out of the alert has to undo this. Yes does so when the sale is answered, and no or
    // an alert left unanswered does so through `OnCancelSellItems`.
    ShowBusy();
    Alert::Show({
        .Title = Localize("ID_SELL_ITEM_POPUP_HEADER"),
        .Message = Format(Localize("ID_SELL_ITEM_MESSAGE"), _toSell, _data->GetConsumable()->GetLocalizedName()),
        .WindowActions = {Keep(this, &InventorySellPopupController::OnConfirmSellItems),
            Keep(this, &InventorySellPopupController::OnCancelSellItems)},
        .ButtonInfo = {Localize("ID_BUTTON_YES"), Localize("ID_BUTTON_NO")},
        .ShowClose = false,
        .Unanswered = Keep(this, &InventorySellPopupController::OnCancelSellItems),
    });
}

void InventorySellPopupController::OnCancelSellItems()
{
    HideBusy();
}

void InventorySellPopupController::OnConfirmSellItems()
{
    InventoryManager::Instance()->SellItem(_data->ID, _toSell, Keep(this, [this](Ptr<ResponseError> error) {
        // Comes before the test, so the busy state also ends after an error or when the popup has
        // gone. After an error the popup stays open with the same quantity.
        HideBusy();
        if (!error && IsAlive())
            OnSold();
    }));
}

void InventorySellPopupController::OnSold()
{
    Alert::Show({
        .Title = Localize("ID_13_4_SELL_CONFIRMED_HEADER"),
        .Message = Localize("ID_13_4_SELL_CONFIRMED_DESCRIPTION"),
        .PrefabName = ConstantsManager::CM::POPUP_CONFIRMATION,
        .UILayer = UILayer::POPUP,
    });
    // The satchel is looked up from the popup's parent, and this is done before the popup closes.
    // Without a satchel there, the sale stands and nothing is reloaded.
    if (const auto satchel = Object()->Parent()->GetComponentInChildren<InventoryController>())
        satchel->OnSell();
    Close();
}

}  // namespace UI
