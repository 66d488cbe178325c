#pragma once

#include "ui/screens/campaign/map/map_chest.h"
#include "ui/screens/campaign/map/map_node_base_controller.h"

namespace CampaignMap {

/// A node whose chest is the player's for a tap.
class MapNodeTreasureController : public MapNodeBaseController {
public:
    static void Describe(base::Type<MapNodeTreasureController>& type);

    void SetUpNode(const Ptr<CampaignData>& campaignData, const Ref<MapPathsController>& pathsController) override;

private:
    void Visit() override;
    void OpenChest(const MapChest::Rewards& rewards);
    void OnRevealComplete();
    void ReturnToMap();

    bool _waitingReveal = false;
};

}  // namespace CampaignMap
