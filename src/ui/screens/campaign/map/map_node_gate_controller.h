#pragma once

#include "ui/screens/campaign/map/map_node_base_controller.h"

namespace CampaignMap {

/// A node that bars the way until the player gives up the items that it asks for.
class MapNodeGateController : public MapNodeBaseController {
public:
    static void Describe(base::Type<MapNodeGateController>& type);

    void SetUpNode(const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController) override;
    void UpdateNode(const Ptr<Node>& playerNode) override;
    /// Beckons when the gate can be reached and the player holds all its items.
    void SetUnlockableState();
    void OnUnlock();

private:
    void Visit() override;
};

}  // namespace CampaignMap
