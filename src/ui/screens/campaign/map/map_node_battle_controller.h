#pragma once

#include "ui/screens/campaign/map/map_node_base_controller.h"

namespace CampaignMap {

/// A node that leads to a battle, by way of its popup.
class MapNodeBattleController : public MapNodeBaseController {
public:
    static void Describe(base::Type<MapNodeBattleController>& type);

    /// Goes straight to the choice of hero, whatever the node's state.
    void OpenHeroScreen();

private:
    void Visit() override;
    void OpenPopup(std::string_view path);
};

}  // namespace CampaignMap
