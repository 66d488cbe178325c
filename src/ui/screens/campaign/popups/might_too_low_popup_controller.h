#pragma once

#include "base/event.h"
#include "client/data/tables/progress/campaign_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class CharacterDisplayInfoController;

/// Warns of a battle above the player's level, and offers ways to grow stronger first.
class MightTooLowPopupController : public WindowController {
public:
    static void Describe(base::Type<MightTooLowPopupController>& type);

    void Init(const Ptr<CampaignData>& campaignData, int recommendedMight, Delegate<> onClickFight);
    void OnClickFight() { _onClickFight(); }
    void OnClickAbilities();
    void OnClickGacha();
    void OnClickCampaign();

    Ref<CharacterDisplayInfoController> CharacterDisplayController;
    Ref<engine::Text> RecommendedMight;
    Ref<engine::Text> FightText;

private:
    Ptr<CampaignData> _campaignData;
    Delegate<> _onClickFight;
};

}  // namespace UI
