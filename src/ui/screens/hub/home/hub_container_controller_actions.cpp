/*
 * Carries out the taps on the hub's buttons. The campaign, the arena and the rainbow road go
 * through `FlyOut`, which blocks the input, plays the outro and starts an effect;
 * `FXFadeToLoading` then switches to the mode kept in `currentFlyMode`. The other buttons go
 * straight to a destination, a mode or a web page, some with a sound first. Several behave
 * differently inside the hub and outside it, or when the chat is off.
 */
#include "app/modes/campaign_mode_config.h"
#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/fizz_chat_mode_config.h"
#include "app/modes/pvp_mode_config.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/chat/fizz_manager.h"
#include "fx/core/fx.h"
#include "fx/core/fx_manager.h"
#include "platform/services/browser.h"
#include "platform/services/product_analytics.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/home/hub_container_controller.h"
#include "ui/screens/hub/store/store_controller.h"

namespace UI {

namespace DataConstants = ConstantsManager::DataConstants;

namespace {

/// Also gives the player back the input that a flight took.
void SwitchMode(const Ptr<BaseModeConfig>& config, GameModeType type)
{
    WindowsManager::HideThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);
    // The way back is recorded before `SetMode` receives the config, so that the new mode starts
    // with it.
    Destinations::RememberWayBack(config);
    GameModeManager::Instance()->SetMode(type, config);
}

}  // namespace

void HubContainerController::StartCampaign()
{
    AudioManager::PlaySound("hub_campaign");
    AudioManager::PlaySound("hub_whoosh");
    FlyOut(flyMode::CAMPAIGN, "ec_hub_campaign_default");
}

void HubContainerController::OpenPVP()
{
    AudioManager::PlaySound("hub_pvp");
    AudioManager::PlaySound("hub_whoosh");
    FlyOut(flyMode::PVP, "ec_hub_pvp_default");
}

void HubContainerController::OpenRodevovErez()
{
    AudioManager::PlaySound("hub_rainbow");
    FlyOut(flyMode::RAINBOW_ROAD, "ec_hub_rainbow_road_default");
}

// The invisible throbber takes the input, so a second tap can't start another flight. It stays
// until `SwitchMode` hides it, which means that each path from here has to reach
// `FXFadeToLoading`.
void HubContainerController::FlyOut(flyMode mode, std::string_view effectId)
{
    WindowsManager::ShowThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);
    Destinations::TellMode("AnimateTopBarOut");
    // Set before the effect is loaded, because `FXFadeToLoading` reads it, even when it is called
    // directly below.
    currentFlyMode = mode;
    Leave();

    const Ref<FX> flight = FXManager::Instance()->LoadFX(effectId, fxReference, AssetStorage::TEMPORARY);
    // Without an effect nothing would call back, and the input would stay blocked. If the arena's
    // effect fails to load, for example, the switch to `PVPMode` happens at once.
    if (!flight)
        return FXFadeToLoading();
    // Registered before `Play`, so that an event at the very start of the effect is not missed.
    flight->RegisterListener(Object());
    flight->Play();
}

// There is no default case: a new `flyMode` needs its own here, or its flight would end without a
// mode and with the throbber still up.
void HubContainerController::FXFadeToLoading()
{
    switch (currentFlyMode) {
    case flyMode::CAMPAIGN:
        return SwitchMode(New<CampaignModeConfig>(), GameModeType::CampaignMode);
    case flyMode::PVP:
        return SwitchMode(New<PVPModeConfig>(), GameModeType::PVPMode);
    case flyMode::RAINBOW_ROAD:
        return SwitchMode(New<EventCampaignModeConfig>(), GameModeType::EventCampaignMode);
    }
}

// Also the handler of `EVENT_OPEN_GACHA`, so it can run without a tap on this window.
void HubContainerController::StartGacha()
{
    if (Destinations::InHub())
        GachaAnimation();
    else
        Destinations::GoToGacha();
}

// Opens nothing itself: the current mode is told, and the buttons leave.
void HubContainerController::GachaAnimation()
{
    Destinations::TellMode("OpenGacha", false);
    Leave();
}

void HubContainerController::OpenGacha()
{
    AudioManager::PlaySound("hub_gacha");
    Destinations::GoToGacha();
}

// Outside the hub the store is reached through `GoToStore`, on the specials and without the sound.
void HubContainerController::OpenStore()
{
    if (!Destinations::InHub())
        return Destinations::GoToStore(StoreFilter::Specials);
    AudioManager::PlaySound("hub_store");
    Destinations::OpenStore();
}

// Does not ask whether the player is in the hub; the shop opens the same way in both cases.
void HubContainerController::OpenPrismShop()
{
    AudioManager::PlaySound("hub_prismshop");
    StoreController::Open(StoreFilter::Prism);
}

void HubContainerController::OpenGemCrafting()
{
    AudioManager::PlaySound("hub_gemcrafting");
    Destinations::OpenGemCrafting();
}

void HubContainerController::OpenMailbox()
{
    AudioManager::PlaySound("hub_mailbox");
    Destinations::OpenMailbox();
}

// `OpenQuests` leads here too, so both buttons share the sound and the destination.
void HubContainerController::OpenBookOfRecords()
{
    AudioManager::PlaySound("hub_bookofrecords");
    Destinations::GoToQuests();
}

void HubContainerController::OpenAbilities()
{
    Destinations::GoToLoadout();
}

void HubContainerController::OpenHeroes()
{
    Destinations::GoToHeroes();
}

void HubContainerController::OpenGuilds()
{
    Destinations::GoToGuilds();
}

// Uses no flight, so the throbber that `SwitchMode` hides was not put up by this path.
void HubContainerController::OpenFizzChat()
{
    if (FizzManager::IsChatEnabled())
        SwitchMode(New<FizzChatModeConfig>(), GameModeType::FizzChatMode);
    else
        ShowChatDisabledMessage();
}

void HubContainerController::ShowChatDisabledMessage()
{
    // One button with an action that does nothing, and no close control. Designated initializers
    // must keep the order in which `Alert::Config` declares its members.
    Alert::Show({
        .Title = Localize("ID_CHAT_DISABLE_TITLE"),
        .Message = Localize("ID_CHAT_DISABLE_DESC"),
        .PrefabName = ConstantsManager::CM::GENERIC_ALERT_TEMPLATE,
        .WindowActions = {[] {}},
        .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
        .ShowClose = false,
    });
}

// The user's id is appended as it is, so the constant has to end where an id can follow:
// "board?id=" and "42" give "board?id=42". An empty constant makes the tap do nothing.
void HubContainerController::OpenContestLeaderboard()
{
    const std::string page = Tables()->Constants->GetStringConstant(DataConstants::URL_SPECIAL_EVENT_LEADERBOARD);
    if (!page.empty())
        platform::OpenInBrowser(page + ClientManager::Instance()->User()->Id);
}

void HubContainerController::OpenMoreGames()
{
    AudioManager::PlaySound("hub_store");
    // The table's page comes first and the built-in default second; if both are empty, nothing
    // opens. The event is logged before that is decided, so it counts taps and not opened pages.
    std::string page = Tables()->Constants->GetStringConstant(DataConstants::URL_MOREGAMES_ANDROID);
    platform::ProductAnalytics::LogEvent("more_games_open", base::Json::Object({{"platform", "android"}}));
    if (page.empty())
        page = DataConstants::URL_DEFAULT_MOREGAMES_ANDROID();
    if (!page.empty())
        platform::OpenInBrowser(page);
}

void HubContainerController::GoToHub()
{
    Destinations::GoToHub();
}

}  // namespace UI
