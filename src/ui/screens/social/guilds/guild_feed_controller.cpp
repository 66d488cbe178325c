/*
 * Runs the screen of a player who has a guild: tab buttons switch between four views, and the tab
 * handlers fill the view they show. Init stores the guild and goes straight to the chat tab, which
 * also fills the header. RefreshView owns the shared tab state and tells its callers whether the
 * tab really changed. Friendly battles and leaving go through the guild service, whose answers
 * arrive later, so the callbacks test IsAlive before they touch widgets. The card request follows
 * a token's expiry time and is redrawn on an event as well as through the timer's callback.
 */
#include "ui/screens/social/guilds/guild_feed_controller.h"

#include "app/modes/fizz_chat_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/chat/fizz_manager.h"
#include "client/services/guild_service.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/heroes/select_character_popup_controller.h"
#include "ui/screens/social/guilds/chat/chat_display_controller.h"
#include "ui/screens/social/guilds/guild_info_display_controller.h"
#include "ui/screens/social/guilds/guild_main_controller.h"
#include "ui/screens/social/guilds/guild_search_controller.h"
#include "ui/screens/social/profile/user_search_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// One key for both registering and unregistering, so that OnDisabled removes exactly what
// OnEnabled added.
constexpr auto ON_CARD_REQUESTED = "ON_CARD_REQUESTED";

auto Guilds()
{
    return ClientManager::Instance()->GuildService();
}

}  // namespace

REGISTER_TYPE(GuildFeedController);

void GuildFeedController::Describe(base::Type<GuildFeedController>& type)
{
    using Self = GuildFeedController;
    type.Base<WindowController>()
        .Field("Header", &Self::Header)
        .Field("ChatButton", &Self::ChatButton)
        .Field("GuildSearchButton", &Self::GuildSearchButton)
        .Field("PlayerSearchButton", &Self::PlayerSearchButton)
        .Field("GuildInfoButton", &Self::GuildInfoButton)
        .Field("ChatView", &Self::ChatView)
        .Field("GuildSearchView", &Self::GuildSearchView)
        .Field("PlayerSearchView", &Self::PlayerSearchView)
        .Field("GuildInfoView", &Self::GuildInfoView)
        .Field("GuildSearchController", &Self::GuildSearchController)
        .Field("UserSearchController", &Self::UserSearchController)
        .Field("GuildChatController", &Self::GuildChatController)
        .Field("GuildInfoDisplayController", &Self::GuildInfoDisplayController)
        .Field("GuildIcon", &Self::GuildIcon)
        .Field("GuildInfoIcon", &Self::GuildInfoIcon)
        .Field("GuildName", &Self::GuildName)
        .Field("GuildTrophies", &Self::GuildTrophies)
        .Field("GuildOnline", &Self::GuildOnline)
        .Field("RequestCardTimer", &Self::RequestCardTimer)
        .Field("RequestCardText", &Self::RequestCardText)
        .Field("RequestCardDarken", &Self::RequestCardDarken)
        .Field("RequestBattleButton", &Self::RequestBattleButton)
        .Field("CancelBattleButton", &Self::CancelBattleButton)
        .Field("WaitingDimmer", &Self::WaitingDimmer)
        .OptionalField("DeviceMessageGroup", &Self::DeviceMessageGroup)
        .OptionalField("PCMessageGroup", &Self::PCMessageGroup)
        .Field("ChatInputController", &Self::ChatInputController)
        .Method("OnClickChat", &Self::OnClickChat)
        .Method("OnClickGuildSearch", &Self::OnClickGuildSearch)
        .Method("OnClickPlayerSearch", &Self::OnClickPlayerSearch)
        .Method("OnClickGuildInfo", &Self::OnClickGuildInfo)
        .Method("OnClickRequestCards", &Self::OnClickRequestCards)
        .Method("OnClickShareReplay", &Self::OnClickShareReplay)
        .Method("OnClickFriendlyBattle", &Self::OnClickFriendlyBattle)
        .Method("OnClickCancelBattle", &Self::OnClickCancelBattle)
        .Method("LeaveGuild", &Self::LeaveGuild)
        .Method("OpenGuildChat", &Self::OpenGuildChat)
        .Method("OnClickBack", &Self::OnClickBack);
}

void GuildFeedController::OnCreated()
{
    // The feed opens at once: unlike other windows it sets no "Intro" trigger, and its template's animator starts
    // shown.
    _sideButtons = {ChatButton, GuildSearchButton, PlayerSearchButton, GuildInfoButton};
    // RefreshView walks both lists, so a new tab must be added to each; one left out would keep
    // its old state when the tab changes. Matching is by reference, not by position.
    _guildViews = {ChatView, GuildSearchView, PlayerSearchView, GuildInfoView};
}

void GuildFeedController::OnEnabled()
{
    // Both groups are optional fields of the template, so they are swapped only when the two of
    // them exist.
    if (DeviceMessageGroup && PCMessageGroup) {
        DeviceMessageGroup->SetActive(true);
        PCMessageGroup->SetActive(false);
    }
    // Registered only while the feed is enabled; OnDisabled holds the matching call, and the two
    // must name the same event and method.
    GameEventsManager::Instance()->RegisterListener(
        ON_CARD_REQUESTED, this, &GuildFeedController::RefreshRequestCardView);
}

void GuildFeedController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        ON_CARD_REQUESTED, this, &GuildFeedController::RefreshRequestCardView);
}

void GuildFeedController::Init(const Ref<GuildMainController>& mainController, const Ptr<Guild>& guild)
{
    // Both fields are set before OnClickChat, which does nothing as long as there is no guild.
    _mainController = mainController;
    _guild = guild;
    OnClickChat();
}

// The one place that changes tabs. It compares against the view shown last, then updates buttons,
// views and header together so that they cannot disagree.
bool GuildFeedController::RefreshView(
    const Ref<ButtonBaseController>& button, const Ref<SceneObject>& view, std::string_view header)
{
    // Nothing has been touched yet, so a tap on the open tab has no effect, and the false result
    // lets the caller skip its reload. Before the first tab `_currentView` is null, so a real view
    // gets through.
    if (view == _currentView)
        return false;
    // With GuildSearchButton passed in, that button becomes SELECTED and the chat, player search
    // and info buttons become IDLE.
    for (const Ref<ButtonBaseController>& side : _sideButtons)
        side->SetState(side == button ? ButtonState::SELECTED : ButtonState::IDLE);
    for (const Ref<SceneObject>& body : _guildViews)
        body->SetActive(body == view);
    _currentView = view;
    Header->SetText(Localize(header));
    return true;
}

void GuildFeedController::OnClickChat()
{
    // The guild is tested first: without one, the tab must not switch, because ShowHeader reads
    // `_guild` unchecked.
    if (!_guild || !RefreshView(ChatButton, ChatView, "ID_20_GUILDS_GUILD_CHAT_TITLE"))
        return;
    GuildChatController->Init(_guild);
    ShowHeader();
    // The card state is worked out again on each return to the chat, since the waiting time may
    // have run out while another tab was open.
    RefreshRequestCardView();
}

// Needs a guild; OnClickChat, its caller, has tested for one. The guild's ID doubles as the name
// on display.
void GuildFeedController::ShowHeader()
{
    GuildName->SetText(_guild->ID);
    GuildTrophies->SetText(_guild->Trophies);
    // When the badge cannot be loaded, both icons keep the picture they had.
    if (const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + _guild->Icon)) {
        GuildIcon->SetSprite(badge);
        GuildInfoIcon->SetSprite(badge);
    }
    // Members against the limit: TotalUsers 12 and MaxUsers 50 give "12/50".
    GuildOnline->SetText(std::to_string(_guild->TotalUsers) + "/" + std::to_string(_guild->MaxUsers));
}

void GuildFeedController::OnClickGuildSearch()
{
    if (!RefreshView(GuildSearchButton, GuildSearchView, "ID_20_GUILDS_GUILD_SEARCH_TITLE"))
        return;
    // The player is a member already: the feed's search only looks at other guilds, and offers no way to join them.
    GuildSearchController->Init({});
}

void GuildFeedController::OnClickPlayerSearch()
{
    if (RefreshView(PlayerSearchButton, PlayerSearchView, "ID_20_GUILDS_PLAYER_SEARCH_TITLE"))
        UserSearchController->Init();
}

void GuildFeedController::OnClickGuildInfo()
{
    // The same test as in RefreshView, repeated because Init runs first here; without it, a tap on
    // the open tab would ask the server for the members again.
    if (GuildInfoView == _currentView)
        return;
    // The members are asked for before the tab shows, so that it never shows another guild's.
    GuildInfoDisplayController->Init(_guild);
    // The result can be ignored: the test above has ruled out that this view is the current one.
    RefreshView(GuildInfoButton, GuildInfoView, "ID_20_GUILDS_GUILD_INFO_TITLE");
}

// Derives all three widgets from one flag, so the text and the timer are never shown together. It
// can be called at any time, as it reads the token anew.
void GuildFeedController::RefreshRequestCardView()
{
    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    // Without an inventory the token is null, which counts as no waiting time at all.
    const auto token = inventory ? inventory->GetToken(Tables()->Constants->GetCardDonationTimerTokenId()) : nullptr;
    // Measured by the server's time. The comparison is strict: with ExpiresAt at 1000, a time of
    // 999 still waits and 1000 may ask again.
    const bool coolingDown = token && CurrentPlayer::ServerTime() < token->ExpiresAt;
    RequestCardText->SetActive(!coolingDown);
    RequestCardTimer->Object()->SetActive(coolingDown);
    RequestCardDarken->SetActive(coolingDown);
    // The timer gets this same method as its callback, so the view can return to the request text
    // without the event. The token is known to be non-null here, because `coolingDown` includes
    // that test.
    if (coolingDown)
        RequestCardTimer->Init(token->ExpiresAt, {this, &GuildFeedController::RefreshRequestCardView}, false);
}

void GuildFeedController::OnClickRequestCards()
{
    // The timer's own visibility serves as the flag, as set by RefreshRequestCardView. While it is
    // hidden the request popup opens; otherwise the player is told to wait.
    if (!RequestCardTimer->Object()->IsActiveSelf()) {
        WindowsManager::Open(CM::GUILDS_REQUEST_CARD_TEMPLATE, UILayer::POPUP);
        return;
    }
    Alert::Show({
        .Title = Localize("ID_ERROR_DONATION_TIMER_NOT_EXPIRED_TITLE"),
        .Message = Localize("ID_ERROR_DONATION_TIMER_NOT_EXPIRED"),
        .UILayer = UILayer::POPUP,
    });
}

void GuildFeedController::OnClickShareReplay()
{
    const std::string feature = Localize("ID_20_GUILDS_SHAREREPLAY");
    Alert::Show({
        .Title = feature,
        .Message = base::Format(Localize("ID_FEATURE_COMING_SOON"), feature),
        .UILayer = UILayer::POPUP,
    });
}

void GuildFeedController::OnClickFriendlyBattle()
{
    const auto picker
        = WindowsManager::Open<SelectCharacterPopupController>(CM::SELECT_CHARACTER_POPUP_TEMPLATE, UILayer::POPUP);
    // The popup may fail to open, and then nothing happens.
    if (picker)
        picker->Init(Keep(this, [this](Ptr<Character> hero) {
            // A null hero means that none was chosen, so no request goes out and the buttons stay
            // as they are.
            if (IsAlive() && hero)
                OnFriendlyHeroChosen(hero);
        }));
}

// Swaps the request and cancel buttons, so that exactly one of them is active; the dimmer goes
// with the cancel button.
void GuildFeedController::ShowWaiting(bool waiting)
{
    RequestBattleButton->SetActive(!waiting);
    CancelBattleButton->SetActive(waiting);
    WaitingDimmer->SetActive(waiting);
}

void GuildFeedController::OnFriendlyHeroChosen(const Ptr<Character>& hero)
{
    // Shown before the request is sent, so the player can cancel while it is pending.
    ShowWaiting(true);
    // The answer comes after this method has returned, so the callback carries its own copy of the
    // id.
    const std::string heroId = hero->ID;
    Guilds()->FriendlyRequest(
        heroId, Keep(this, [this, heroId](Ptr<MatchFoundResponse> match, Ptr<ResponseError> error) {
            // The waiting state ends on success and failure alike, hence before the error test.
            if (IsAlive())
                ShowWaiting(false);
            if (error || !match)
                return;
            // Only the widgets depend on a live feed; the battle itself starts through a static
            // method.
            GuildMainController::StartFriendlyBattle(heroId, match);
        }));
}

void GuildFeedController::OnClickCancelBattle()
{
    // Not the same as ShowWaiting(false): the request button returns at once, but the dimmer stays
    // on until the server has answered.
    CancelBattleButton->SetActive(false);
    RequestBattleButton->SetActive(true);
    WaitingDimmer->SetActive(true);
    // The error is not looked at: the dimmer goes away whichever way the cancelling ends.
    Guilds()->FriendlyCancel(Keep(this, [this](Ptr<ResponseError>) {
        if (IsAlive())
            WaitingDimmer->SetActive(false);
    }));
}

void GuildFeedController::LeaveGuild()
{
    // The busy state starts before the question is asked, so every way out has to end it: "No", an
    // unanswered alert, a failed request and the finished refresh. The actions match the labels by
    // order, so the first one, which leaves the guild, belongs to "Yes".
    ShowBusy();
    // These two labels are the same in every language.
    Alert::Show({
        .Title = Localize("ID_GLOBAL_WARNING_TITLE"),
        .Message = Localize("ID_LEAVEGUILD_MESSAGE"),
        .PrefabName = CM::GENERIC_ALERT_TEMPLATE,
        .WindowActions = {Keep(this,
                              [this] {
                                  Guilds()->LeaveGuild(Keep(this, [this](Ptr<ResponseError> error) {
                                      // There is nothing to refresh after an error, or without a
                                      // live feed or a main controller, so the busy state ends
                                      // right here.
                                      if (error || !IsAlive() || !_mainController)
                                          return HideBusy();
                                      // The main controller opens the next screen before it calls
                                      // back, and only then does the feed close, so the switch
                                      // happens behind the busy indicator.
                                      _mainController->Refresh(Keep(this, [this] {
                                          // Comes before the IsAlive test, so that the indicator
                                          // goes away even if the feed is gone by now.
                                          HideBusy();
                                          if (IsAlive())
                                              Close();
                                      }));
                                  }));
                              }),
            HideBusy},
        .ButtonInfo = {"Yes", "No"},
        .ShowClose = false,
        .Unanswered = HideBusy,
    });
}

void GuildFeedController::OpenGuildChat()
{
    // Both switches must be on for the separate chat mode; otherwise the feed's own input field
    // gets the focus.
    if (FizzManager::IsChatEnabled() && FizzManager::IsGuildChatEnabled())
        return OpenFizzChat();
    ChatInputController->FocusOnInputField();
}

void GuildFeedController::OpenFizzChat()
{
    if (!FizzManager::IsChatEnabled()) {
        Alert::Show({
            .Title = Localize("ID_CHAT_DISABLE_TITLE"),
            .Message = Localize("ID_CHAT_DISABLE_DESC"),
            .PrefabName = CM::GENERIC_ALERT_TEMPLATE,
            .WindowActions = {[] {}},
            .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
            .ShowClose = false,
        });
        return;
    }
    WindowsManager::HideThrobber(ThrobberConstants::INVISIBLE_THROBBER_KEY, true);
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    const auto config = New<FizzChatModeConfig>();
    // The current mode and its data are copied before SetMode, which replaces them; the config
    // carries them along as the previous mode.
    config->PrevModeType = modes->CurrentModeType;
    config->PrevModeData = modes->CurrentModeData;
    modes->SetMode(GameModeType::FizzChatMode, config, [] {});
}

void GuildFeedController::OnClickBack()
{
    if (_mainController)
        _mainController->QuitGuilds();
}

}  // namespace UI
