/*
 * Runs the hub whose buttons lie on a draggable map. `OnCreated` sets the locks and finds the
 * map's canvas, whose camera tells a drag from a tap. Most handlers first ask `AcceptTap`, which
 * also plays their sound, and then switch the mode or go to a destination.
 */
#include "ui/screens/hub/home/hub_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "app/modes/pvp_mode_config.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/feature_data.h"
#include "engine/animation/animator.h"
#include "presentation/audio/audio_manager.h"
#include "ui/screens/campaign/map/map_canvas_controller.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/home/hub_button_controller.h"
#include "ui/screens/hub/store/store_controller.h"

namespace UI {

namespace {

// The way back goes into the config before the mode is set, so that the mode receives it complete.
void SwitchMode(const Ptr<BaseModeConfig>& config, GameModeType type)
{
    Destinations::RememberWayBack(config);
    GameModeManager::Instance()->SetMode(type, config);
}

}  // namespace

void HubController::Describe(base::Type<HubController>& type)
{
    type.Base<Component>()
        .Field("CampaignButtonAnimator", &HubController::CampaignButtonAnimator)
        .Field("ButtonArray", &HubController::ButtonArray)
        .Field("ButtonLockedBrightnessFloat", &HubController::ButtonLockedBrightnessFloat)
        .Method("StartCampaign", &HubController::StartCampaign)
        .Method("OpenGemCrafting", &HubController::OpenGemCrafting)
        .Method("OpenStore", &HubController::OpenStore)
        .Method("OpenGacha", &HubController::OpenGacha)
        .Method("OpenPrismShop", &HubController::OpenPrismShop)
        .Method("OpenMailbox", &HubController::OpenMailbox)
        .Method("OpenBookOfRecords", &HubController::OpenBookOfRecords)
        .Method("OpenPVP", &HubController::OpenPVP)
        .Method("OpenGuilds", &HubController::OpenGuilds);
}

void HubController::OnCreated()
{
    UpdateButtonStates();
    // The canvas controller must be on the same object: `IsDragging` and `StartCampaign` use it
    // without a null check.
    _mapCanvasController = GetComponent<CampaignMap::MapCanvasController>();
}

// Sets both states, so it can be called again after a feature opens and will then unlock its
// button. Level 0 leaves the lock's text untouched, and `std::nullopt` makes a tap on the lock
// show nothing. Empty entries are skipped.
void HubController::UpdateButtonStates()
{
    for (const Ref<HubButtonController>& button : ButtonArray) {
        if (button)
            button->SetLocked(Tables()->FeatureUnlock->IsLocked(button->Name), 0, std::nullopt);
    }
}

bool HubController::IsDragging() const
{
    return _mapCanvasController->MapCamera->IsDragging();
}

// The sound belongs to the accepted tap, so letting go of the map over a button stays silent. An
// empty sound still returns true, which `OpenGuilds` relies on.
bool HubController::AcceptTap(std::string_view sound) const
{
    if (!_allowInput || IsDragging())
        return false;
    if (!sound.empty())
        AudioManager::PlaySound(sound);
    return true;
}

// The tap is checked before anything moves. The trigger and the zoom are only started here; the
// switch follows in the same call and does not wait for them to finish.
void HubController::StartCampaign()
{
    if (!AcceptTap("hub_campaign"))
        return;
    CampaignButtonAnimator->SetTrigger(ConstantsManager::CM::TRIGGER_PLAY);
    _mapCanvasController->ZoomCamera(true);
    SwitchMode(New<CampaignModeConfig>(), GameModeType::CampaignMode);
}

void HubController::OpenGemCrafting()
{
    if (AcceptTap("hub_gemcrafting"))
        Destinations::OpenGemCrafting();
}

void HubController::OpenStore()
{
    if (AcceptTap("hub_store"))
        Destinations::OpenStore();
}

void HubController::OpenGacha()
{
    if (AcceptTap("hub_gacha"))
        Destinations::GoToGacha();
}

void HubController::OpenPrismShop()
{
    if (AcceptTap("hub_prismshop"))
        StoreController::Open(StoreFilter::Prism);
}

// Does not ask `AcceptTap`, so it opens even when the touch was the end of a drag;
// `OpenBookOfRecords` does the same.
void HubController::OpenMailbox()
{
    AudioManager::PlaySound("hub_mailbox");
    Destinations::OpenMailbox();
}

void HubController::OpenBookOfRecords()
{
    AudioManager::PlaySound("hub_bookofrecords");
    Destinations::GoToQuests();
}

// Unlike `StartCampaign`, it switches without a button animation or a zoom.
void HubController::OpenPVP()
{
    if (AcceptTap("hub_pvp"))
        SwitchMode(New<PVPModeConfig>(), GameModeType::PVPMode);
}

void HubController::OpenGuilds()
{
    if (AcceptTap())
        Destinations::GoToGuilds();
}

}  // namespace UI
