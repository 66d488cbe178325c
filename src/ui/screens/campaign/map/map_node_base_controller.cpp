/*
 * Keeps the look and the tap handling that the kinds of map node share, and leaves the action
 * itself to Visit. MapPathsController sets a node up once with its table row, then locks, updates
 * and reopens it on later refreshes. A tap gets to Visit if the button is interactable and the
 * last update found the node playable. SetUpNode has to come before UpdateNode, which reads the
 * row.
 */
#include "ui/screens/campaign/map/map_node_base_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "presentation/audio/audio_manager.h"
#include "progression/campaign_manager.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_paths_controller.h"

namespace CampaignMap {

// The strings are the names under which fields and the tap handler are bound, so renaming a member
// means keeping its string in step with the data. StarsController is optional, which is why its
// uses are guarded.
void MapNodeBaseController::Describe(base::Type<MapNodeBaseController>& type)
{
    type.Base<Component>()
        .Field("NodeHeight", &MapNodeBaseController::NodeHeight)
        .Field("UnlockFXController", &MapNodeBaseController::UnlockFXController)
        .Field("ActiveFXController", &MapNodeBaseController::ActiveFXController)
        .Field("ActiveImage", &MapNodeBaseController::ActiveImage)
        .Field("CompleteImage", &MapNodeBaseController::CompleteImage)
        .Field("DesatController", &MapNodeBaseController::DesatController)
        .Field("NodeButton", &MapNodeBaseController::NodeButton)
        .OptionalField("StarsController", &MapNodeBaseController::StarsController)
        .Method("OnSelectNode", &MapNodeBaseController::OnSelectNode);
}

void MapNodeBaseController::SetUpNode(
    const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController)
{
    _campaignData = campaignData;
    _pathsController = pathsController;
    Object()->SetName(campaignData->ID + " - " + campaignData->NodeType);
    // The tutorial points at a node by its id.
    if (const auto anchor = GetComponentInChildren<QEL::FTE::FtueComponent>())
        anchor->Id = campaignData->ID;
}

void MapNodeBaseController::OnSelectNode()
{
    // Needed besides the button's own state, since MapPathsController also calls this from code.
    if (!Interactable())
        return;
    if (_canSelect)
        Visit();
    else
        Alert::Tell("ID_2_2_NOT_REPLAYABLE", "ID_2_2_ALREADY_COMPLETED");
}

void MapNodeBaseController::UpdateNode(const Ptr<Node>& playerNode)
{
    _playerNode = playerNode;
    // A node that is not completed can always be played; a completed one needs Replay in its row.
    _canSelect = !playerNode->IsCompleted() || _campaignData->Replay;
    if (StarsController)
        StarsController->SetStarRatingImmediate(playerNode->Value);
}

void MapNodeBaseController::ToggleActive(bool active, bool complete)
{
    // A locked node shows the active image too, but desaturated. With (false, false) it is grey,
    // with (true, false) coloured, and with (true, true) the complete image replaces it.
    ActiveImage->Object()->SetActive(!complete);
    CompleteImage->Object()->SetActive(active && complete);
    DesatController->SetDesaturation(active ? 0 : 1);
    NodeButton->SetInteractable(active);
    if (StarsController)
        StarsController->ToggleStars(active && complete);

    // A wait left over from an earlier state would otherwise start the effect on a node that has
    // since been locked or completed.
    _beckoning.Stop();
    ActiveFXController->StopEC();
    if (active && !complete)
        _beckoning = StartRoutine(BeckonOnceShown());
}

Routine MapNodeBaseController::BeckonOnceShown()
{
    // The effect starts after the window fade, so its beginning is not lost behind it.
    co_await While([] { return WindowsManager::Instance()->Fading(); });
    ActiveFXController->PlayEC();
}

void MapNodeBaseController::PlayUnlockFX()
{
    AudioManager::PlaySound("map_unlock_node");
    UnlockFXController->PlayEC();
}

bool MapNodeBaseController::Interactable() const
{
    return NodeButton->IsInteractableSelf();
}

void MapNodeBaseController::ShowAsCompleted()
{
    // With this row as the completed one, open nodes that have it as their prerequisite get their
    // paths grown. The empty last argument means that no node is opened on arrival.
    _pathsController->RefreshNodes(CampaignManager::Instance()->CurrentChapter(), _campaignData, {});
}

}  // namespace CampaignMap
