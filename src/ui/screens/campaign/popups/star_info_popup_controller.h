#pragma once

#include "client/data/model/progress/campaign.h"
#include "client/data/tables/progress/campaign_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class TimerWidgetController;

/// Tells how a node's stars are earned and when its drops come back, and replays its dialogues.
class StarInfoPopupController : public WindowController {
public:
    static void Describe(base::Type<StarInfoPopupController>& type);

    void Init(const Ptr<CampaignData>& data, const Ptr<Node>& node);
    void OnClickIntro();
    void OnClickOutro();

    Ref<engine::Text> Title;
    Ref<engine::Text> TurnsReqText;
    Ref<engine::Text> HealthReqText;
    Ref<TimerWidgetController> ResetTimer;
    Ref<ButtonBaseController> IntroButton;
    Ref<ButtonBaseController> OutroButton;

private:
    void HideTimer();

    Ptr<CampaignData> _campaignData;
};

}  // namespace UI
