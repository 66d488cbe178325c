/*
 * Adds an item check and an unlock step to the common node. Set-up and updates both end in a check
 * of the inventory against the row's required items, which may start the beckoning effect. A tap
 * opens the gate popup, and its callback plays the unlock effect and refreshes the map.
 */
#include "ui/screens/campaign/map/map_node_gate_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_manager.h"
#include "progression/inventory_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/popups/gate_popup_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapNodeGateController::Describe(base::Type<MapNodeGateController>& type)
{
    type.Base<MapNodeBaseController>();
}

void MapNodeGateController::SetUpNode(
    const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController)
{
    // The base call stores the row that the check below reads, so it has to come first.
    MapNodeBaseController::SetUpNode(campaignData, pathsController);
    SetUnlockableState();
}

void MapNodeGateController::UpdateNode(const Ptr<Node>& playerNode)
{
    MapNodeBaseController::UpdateNode(playerNode);
    SetUnlockableState();
}

void MapNodeGateController::SetUnlockableState()
{
    // A completed gate has nothing left to ask for, and a locked one must not beckon yet.
    if (CompleteImage->Object()->IsActiveSelf() || !Interactable())
        return;
    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    const auto isHeld
        = [&inventory](const auto& item) { return inventory->GetItemQuantity(item.Key) >= item.GetValue(); };
    // Each item has to be held in full: if 5 are asked for, 5 pass and 4 do not. A row that asks
    // for nothing passes as well.
    if (std::ranges::all_of(_campaignData->ItemsPreReq, isHeld))
        ActiveFXController->PlayEC();
}

void MapNodeGateController::Visit()
{
    WindowsManager::Open<UI::GatePopupController>(CM::GATE_UNLOCK_TEMPLATE, UILayer::POPUP)
        ->Init(_campaignData, {this, &MapNodeGateController::OnUnlock});
}

void MapNodeGateController::OnUnlock()
{
    // The sound goes with the effect. If the effect cannot be created both are skipped, but the
    // gate is still shown as completed.
    if (const auto effect = UIManager::Create<FXUIController>(CM::FX_GATE_UNLOCK_TEMPLATE, Object())) {
        effect->PlayParticle(0);
        AudioManager::PlaySound("map_unlock_gate");
    }
    ShowAsCompleted();
}

}  // namespace CampaignMap
