/*
 * Plays a node's story and, the first time, reports the node as completed while the story runs.
 * Two callbacks each set a flag, and a routine shows the completion when both are set, in
 * whichever order they come.
 */
#include "ui/screens/campaign/map/map_node_dialogue_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "progression/campaign_manager.h"
#include "ui/screens/campaign/story.h"

namespace CampaignMap {

void MapNodeDialogueController::Describe(base::Type<MapNodeDialogueController>& type)
{
    type.Base<MapNodeBaseController>();
}

void MapNodeDialogueController::Visit()
{
    Story::Play(_campaignData->NodeTypeID, Keep(this, [this] { _dialoguesCompleted = true; }));
    // A replay plays the story and sends nothing.
    if (_playerNode->IsCompleted())
        return;

    CampaignManager::Instance()->CompleteCampaign(
        {.Data = _campaignData}, 1, Keep(this, [this](Ptr<ResponseError> error, Ptr<CampaignCompletedResponse>) {
            // After an error the flag stays false, so the node is not shown as completed and
            // another visit can send the request again.
            if (!error)
                _serverReturned = true;
        }));
    // After a failed request the first wait is still running.
    if (!_waiting.IsRunning())
        _waiting = StartRoutine(AwaitStoryAndServer());
}

Routine MapNodeDialogueController::AwaitStoryAndServer()
{
    co_await Until([this] { return _dialoguesCompleted && _serverReturned; });
    ShowAsCompleted();
}

}  // namespace CampaignMap
