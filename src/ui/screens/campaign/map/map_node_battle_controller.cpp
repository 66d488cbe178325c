/*
 * Opens one popup type from two templates: a tap comes through Visit, while OpenHeroScreen skips
 * the checks in OnSelectNode.
 */
#include "ui/screens/campaign/map/map_node_battle_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/popups/campaign_node_popup_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapNodeBattleController::Describe(base::Type<MapNodeBattleController>& type)
{
    type.Base<MapNodeBaseController>();
}

void MapNodeBattleController::Visit()
{
    OpenPopup(CM::NODE_POPUP_TEMPLATE);
}

void MapNodeBattleController::OpenHeroScreen()
{
    OpenPopup(CM::NODE_HERO_POPUP_TEMPLATE);
}

void MapNodeBattleController::OpenPopup(std::string_view path)
{
    // _playerNode comes from UpdateNode, so a node must have been updated before its popup is
    // opened.
    WindowsManager::Open<UI::CampaignNodePopupController>(path, UILayer::POPUP)->SetUpPopup(_campaignData, _playerNode);
}

}  // namespace CampaignMap
