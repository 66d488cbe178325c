/*
 * Lists the items that a gate needs beside what the player holds, and completes the gate on
 * request. Init asks for the inventory, and the reply builds the rows that the scroll view then
 * reads through its delegate methods. The unlock button stays disabled until that reply shows that
 * every requirement is met.
 */
#include "ui/screens/campaign/popups/gate_popup_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/inventory_manager.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

void GatePopupController::Describe(base::Type<GatePopupController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollView", &GatePopupController::ScrollView)
        .OptionalField("Presenter", &GatePopupController::Presenter)
        .Field("Description", &GatePopupController::Description)
        .Field("UnlockButton", &GatePopupController::UnlockButton)
        .Method("OnUnlock", &GatePopupController::OnUnlock);
}

void GatePopupController::Init(const Ptr<CampaignData>& campaignData, Delegate<> onUnlock)
{
    _campaignData = campaignData;
    _onUnlock = std::move(onUnlock);
    ScrollView->SetDelegate(this);
    UnlockButton->SetState(ButtonState::DISABLED);
    Description->SetText("");
    // An error leaves the popup as set above: no rows, no description and a disabled button.
    InventoryManager::Instance()->GetInventory(Keep(this, [this](Ptr<ResponseError> error, Ptr<Inventory> inventory) {
        if (!error && IsAlive())
            ShowRequirements(*inventory);
    }));
}

void GatePopupController::ShowRequirements(const Inventory& inventory)
{
    _reqItems = _campaignData->ItemsPreReq.Map([&inventory](const GamedataKeyValueStringInteger& needed) {
        // An item missing from the table only loses its icon; its quantity is still checked.
        const Ptr<ItemData> item = Tables()->Items->FindByPK(needed.Key);
        const int held = inventory.GetItemQuantity(needed.Key);
        // Holding 2 of 3 gives "2/3" and an incomplete row, while 5 of 3 gives "5/3" and a
        // complete one.
        return RequiredItemConfig{.ID = needed.Key,
            .ItemIcon = item ? UIManager::LoadSprite(item->GetIcon()) : nullptr,
            .Progress = fmt::format("{}/{}", held, needed.GetValue()),
            .Complete = held >= needed.GetValue()};
    });
    // True for an empty list too, so a gate without requirements can be unlocked at once.
    const bool canUnlock = std::ranges::all_of(_reqItems, &RequiredItemConfig::Complete);
    if (canUnlock)
        UnlockButton->SetState(ButtonState::IDLE);
    Description->SetText(Localize(canUnlock ? "ID_2_2_3_GATELOCK_TEXT_AVAILABLE" : "ID_2_2_3_GATELOCK_TEXT"));
    // The rows are already replaced at this point, so the view rebuilds its cells from the new
    // ones.
    ScrollView->SetDirty();
}

void GatePopupController::OnUnlock()
{
    CampaignManager::Instance()->CompleteGate(
        _campaignData, 1, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<CampaignCompletedResponse>) {
            // After an error the popup stays open and the listener isn't called.
            if (error)
                return;
            // Called ahead of the IsAlive check, so the listener hears of the unlock even if the
            // popup was closed during the request.
            _onUnlock();
            if (IsAlive())
                Close();
        }));
}

std::string GatePopupController::GetCellPath(int)
{
    return ConstantsManager::CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void GatePopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const RequiredItemConfig& item = _reqItems[index];
    cell->GetComponent<ItemCellWidgetController>()->Init(
        item.ItemIcon, item.ID, item.Progress, item.Complete, Consumables::Types::Recipe);
}

}  // namespace UI
