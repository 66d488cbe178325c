/*
 * Completes the node on the server at a tap, and then shows the drops in a chest. The top bar is
 * hidden and further taps are ignored from the tap until ReturnToMap, which every outcome goes
 * through. After a successful request the map is refreshed as well, so that the way onward opens.
 */
#include "ui/screens/campaign/map/map_node_treasure_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/progress/treasure_data.h"
#include "engine/ui/image.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/i_top_bar.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapNodeTreasureController::Describe(base::Type<MapNodeTreasureController>& type)
{
    type.Base<MapNodeBaseController>();
}

void MapNodeTreasureController::SetUpNode(
    const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController)
{
    MapNodeBaseController::SetUpNode(campaignData, pathsController);
    // The node type picks a pair of sprites that differ in their suffix, "_active" and
    // "_inactive".
    const std::string icon = CM::MAP_ICONS_DIR + campaignData->NodeTypeID;
    ActiveImage->SetSprite(UIManager::LoadSprite(icon + "_active"));
    CompleteImage->SetSprite(UIManager::LoadSprite(icon + "_inactive"));
}

void MapNodeTreasureController::Visit()
{
    // Sets the flag and tests its old value in one step, so a second tap during the request or the
    // chest does not send another completion.
    if (std::exchange(_waitingReveal, true))
        return;
    ITopBar::Toggle(false, true);
    // Both are stored before the request goes out, so they hold the state from before its result.
    CharacterManager::Instance()->StoreCurrentCharacters();
    CharacterManager::Instance()->StoreOldTeamConfig();
    CampaignManager::Instance()->CompleteCampaign({.Data = _campaignData}, 1,
        BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<CampaignCompletedResponse> result) {
            // The node is not shown as completed here, and after an error it can be tapped again.
            if (error || !IsAlive())
                ReturnToMap();
            else
                OpenChest(result->Drops());
        }));
}

void MapNodeTreasureController::OpenChest(const MapChest::Rewards& rewards)
{
    // The server has accepted the completion, so the node still finishes. Leaving here without
    // that would keep the top bar hidden and the node deaf to taps.
    if (rewards.IsEmpty()) {
        base::LogError("No treasures from campaign!");
        return OnRevealComplete();
    }
    // A missing table and a missing row both end in the bronze chest.
    const auto treasure = Tables()->Treasure ? Tables()->Treasure->FindByPK(_campaignData->NodeTypeID) : nullptr;
    MapChest::Show(treasure ? treasure->AssetName : "chest_bronze", rewards, UILayer::SCREEN,
        {this, &MapNodeTreasureController::OnRevealComplete});
}

void MapNodeTreasureController::OnRevealComplete()
{
    ReturnToMap();
    ShowAsCompleted();
}

void MapNodeTreasureController::ReturnToMap()
{
    _waitingReveal = false;
    ITopBar::Toggle(true, true);
}

}  // namespace CampaignMap
