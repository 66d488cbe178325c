/*
 * Loads the menu scene and requests the player's event progress side by side, and goes on when
 * both have answered. The answer is stored in the config, from which the event's screen is then
 * opened. If there is no campaign list, an alert takes its place and its button leads back to the
 * hub.
 */
#include "app/modes/event_campaign_mode.h"

#include "app/modes/main_mode.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/asset_manager.h"
#include "progression/campaign_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_main_controller.h"

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(EventCampaignMode);

void EventCampaignMode::ReturnToHub()
{
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainMode::Config>());
}

Routine EventCampaignMode::OnLoad()
{
    _config = ConfigAs<Config>();
    ITopBar::CloseCurrent();

    // Shared, because a forced switch may end this routine before the answers come.
    const auto awaited = std::make_shared<int>(2);
    AssetManager::Instance()->LoadScene("MainMenu_Bundle/MainMenu", [awaited] { --*awaited; });
    CampaignManager::Instance()->GetEventCampaigns(
        [awaited, config = _config](Ptr<ResponseError> error, Ptr<GetRodevovErezCampaignsResponse> progress) {
            // Counted before the error check, so a failed request also ends the wait: 2 falls to 1
            // with the first answer and to 0 with the second, in either order.
            --*awaited;
            if (error)
                return;
            config->AvailableCampaignList = progress->Campaigns;
            config->Positions = progress->Positions;
        });
    co_await Until([&] { return *awaited == 0; });
    OpenScreen();
}

void EventCampaignMode::OpenScreen() const
{
    // Tests whether a list was stored, not whether it has entries: an empty list still opens the
    // screen.
    if (_config->AvailableCampaignList) {
        WindowsManager::Open<UI::RodevovErezMainController>(CM::RAINBOW_ROAD_MAIN_SCREEN_TEMPLATE, UILayer::SCREEN)
            ->Init(_config);
        return;
    }
    Alert::Show({.Title = "Error",
        .Message = "Unable to get Zudazov Ariv Progress",
        .WindowActions = {ReturnToHub},
        .ButtonInfo = {"Continue"},
        .ShowClose = false,
        .UILayer = UILayer::POPUP});
}

Routine EventCampaignMode::OnUnload()
{
    CloseLayers({UILayer::POPUP, UILayer::SCREEN});
    co_await NextFrame();
}
