#pragma once

#include "ui/screens/campaign/map/map_node_base_controller.h"

namespace CampaignMap {

/// A node that tells a piece of the story, and is completed by hearing it.
class MapNodeDialogueController : public MapNodeBaseController {
public:
    static void Describe(base::Type<MapNodeDialogueController>& type);

private:
    void Visit() override;
    Routine AwaitStoryAndServer();

    bool _dialoguesCompleted = false;
    bool _serverReturned = false;
    RoutineHandle _waiting;
};

}  // namespace CampaignMap
