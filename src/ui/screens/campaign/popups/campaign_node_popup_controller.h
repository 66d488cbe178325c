#pragma once

#include "client/data/model/progress/campaign.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/progress/campaign_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class MightTooLowPopupController;
class NodePopupEnemiesController;
class NodePopupTreasuresController;
class StarRatingWidgetController;

/// The two views before a campaign battle: the node with its enemies and rewards, and the choice of hero. Each template
/// has only the parts that it shows.
class CampaignNodePopupController : public WindowController {
public:
    static void Describe(base::Type<CampaignNodePopupController>& type);

    /// The label of a button that starts the node's battle, with the energy that it costs.
    static std::string FightLabel(const CampaignData& node);

    void SetUpPopup(const Ptr<CampaignData>& campaignData, const Ptr<Node>& playerNode);
    void Refresh() override;

    void OnClickFight();
    void OnClickRaid();
    void OnClickRefreshItems();
    void OnClickInfo();
    void OnClickEditLoadout();
    void OnClickNext();
    void OnClickBack();
    void OnHeroSelected(const std::string& id);

    void LoadBattle();
    void RefreshAvailableDrops();

    Ref<engine::Text> StoryTitle;
    Ref<engine::Text> StoryDescription;
    Ref<engine::Text> RecommendedMight;
    Ref<engine::Text> EnergyText;
    /// The hero strip. Only a view that has it warns of a battle above the player's level.
    Ref<SceneObject> CharacterLoadoutController;
    Ref<NodePopupTreasuresController> TreasureContainer;
    Ref<NodePopupEnemiesController> EnemyContainer;
    Ref<StarRatingWidgetController> StarsController;
    Ref<ButtonBaseController> RaidButton;
    Ref<engine::Text> RaidText;
    Ref<ButtonBaseController> RefreshButton;
    Ref<engine::Text> RefreshText;

private:
    void OnStarted() override;

    void ShowRaid();
    void ShowDropRefresh();
    void ShowRewards();
    void ShowBattle();

    /// Offers a refill when the player has too little.
    bool CheckEnergy() const;
    void TellIntroAndFight();
    void ShowRaidResult(const CampaignCompletedResponse& result);
    void OnRevealComplete();
    bool SwitchView(std::string_view path);

    Ptr<CampaignData> _campaignData;
    Ptr<Node> _playerNode;
    int _recommendedLevel = 0;
    Ref<MightTooLowPopupController> _lowMightController;
    bool _checkFTE = false;
};

}  // namespace UI
