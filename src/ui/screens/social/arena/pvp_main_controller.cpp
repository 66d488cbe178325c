/*
 * Runs the arena lobby. Init paints the player and the season, then takes one of three ways:
 * asking for a name in the tutorial, showing a change of league, or preparing the last match's
 * winnings. Those winnings wait in the shared _config; the counters hold them back until
 * ANIMATE_PVP_MAIN_VIEW sends them flying and zeroes them. When the season timer runs out, the
 * season is fetched again and repainted.
 */
#include "ui/screens/social/arena/pvp_main_controller.h"

#include "app/modes/pvp_mode_config.h"
#include "app/rating/rate_my_app_util.h"
#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/constant_data.h"
#include "client/services/user_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_destination_controller.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_rewards_controller.h"
#include "ui/screens/campaign/event_info/event_info_popup_controller.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"
#include "ui/screens/social/arena/pvp_player_info_controller.h"
#include "ui/screens/social/arena/pvp_username_selection_popup.h"
#include "ui/screens/social/chests/pvp_chests_display_controller.h"
#include "ui/screens/social/chests/pvp_star_chest_controller.h"
#include "ui/screens/social/leagues/league.h"
#include "ui/screens/social/leagues/pvp_league_level_up_controller.h"
#include "ui/screens/social/leagues/pvp_leagues_info_controller.h"
#include "ui/screens/social/match/pvp_find_opponent_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// How long the trophy number takes to count up once the icons have landed.
constexpr float TrophyCountSeconds = 1;

std::string RankText(int rank)
{
    // Zero and below mean that there is no rank to show: 12 gives "12", 0 gives "--".
    return rank > 0 ? std::to_string(rank) : "--";
}

bool TutorialAsksForName()
{
    // Both conditions are needed: outside the tutorial the name is not asked for here, even if
    // that step was never completed.
    const Ref<FtueManager> tutorial = FtueManager::Instance();
    return tutorial->InTutorial() && !tutorial->IsFTEComplete(Tables()->Constants->GetPVPNameFTEID());
}

}  // namespace

void PVPMainController::Describe(base::Type<PVPMainController>& type)
{
    using Self = PVPMainController;
    // The optional fields may be missing from a layout, so the methods test them before use. The
    // plain ones, such as _PlayerInfoWidget and _BattleButton, are used without a test.
    type.Base<WindowController>()
        .Field("_PlayerInfoWidget", &Self::_PlayerInfoWidget)
        .OptionalField("_PlayerLeagueText", &Self::_PlayerLeagueText)
        .OptionalField("_PlayerLeagueImage", &Self::_PlayerLeagueImage)
        .OptionalField("_ChestSlotsController", &Self::_ChestSlotsController)
        .OptionalField("_StarChestController", &Self::_StarChestController)
        .Field("_BattleButton", &Self::_BattleButton)
        .OptionalField("_GuildsButtonIcon", &Self::_GuildsButtonIcon)
        .OptionalField("_WinStreakText", &Self::_WinStreakText)
        .Field("_FlyFXOrigin", &Self::_FlyFXOrigin)
        .Field("_TrophiesFlyFX", &Self::_TrophiesFlyFX)
        .Field("_StarChestFlyFX", &Self::_StarChestFlyFX)
        .Field("_TopBar", &Self::_TopBar)
        .OptionalField("_SeasonText", &Self::_SeasonText)
        .OptionalField("_SeasonTimer", &Self::_SeasonTimer)
        .OptionalField("_SoloRank", &Self::_SoloRank)
        .OptionalField("_GuildRank", &Self::_GuildRank)
        .Method("OnClickBattle", &Self::OnClickBattle)
        .Method("OnClickPractice", &Self::OnClickPractice)
        .Method("OnClickRankings", &Self::OnClickRankings)
        .Method("OnClickHistory", &Self::OnClickHistory)
        .Method("OnClickPrizes", &Self::OnClickPrizes)
        .Method("OnClickGuilds", &Self::OnClickGuilds)
        .Method("OnClickLeagueBanner", &Self::OnClickLeagueBanner)
        .Method("OnClickInfo", &Self::OnClickInfo)
        .Method("OnClickNameSelect", &Self::OnClickNameSelect)
        .Method("OnClickZanthTV", &Self::OnClickZanthTV)
        .Method("QuitPVP", &Self::QuitPVP);
}

Ptr<PVPSeasonInfo> PVPMainController::SeasonInfo()
{
    return PVPSeasonInfo::Current;
}

void PVPMainController::Init(const Ptr<PVPModeConfig>& config)
{
    using Screens = PVPModeConfig::PVPScreens;
    _config = config;
    // Must precede HoldBackWinnings: the player widget writes the full trophy count, which would
    // overwrite the reduced one.
    Refresh();
    // Resets the request as it reads it, so that a later Init with the same config does not open
    // the hero selection again.
    if (std::exchange(config->ScreenToOpen, Screens::MAIN) == Screens::SELECT_CHAR)
        _PlayerInfoWidget->OnClickSelectCharacter();
    // ShowLeagueChange reads the stored team config without a null test, so on a first visit one
    // has to be stored before it.
    if (!CharacterManager::Instance()->GetPreviousTeamConfig())
        CharacterManager::Instance()->StoreOldTeamConfig();

    if (TutorialAsksForName())
        return OpenNameSelectScreen();
    // The rest is skipped while a league popup is up. Its callback runs RefreshImmediate, which
    // takes in the winnings without a flight.
    if (ShowLeagueChange())
        return;

    HoldBackWinnings();
    if (_ChestSlotsController)
        _ChestSlotsController->Init(_TopBar);
    // Registered only on this path, after the counters have been set back, so that the event
    // cannot start a flight before there is something to add to.
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::ANIMATE_PVP_MAIN_VIEW, this, &PVPMainController::PlayStarAndTrophyFX);
    RateMyAppUtil::Trigger();
}

void PVPMainController::OnDestroyed()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::ANIMATE_PVP_MAIN_VIEW, this, &PVPMainController::PlayStarAndTrophyFX);
    WindowController::OnDestroyed();
}

bool PVPMainController::ShowLeagueChange()
{
    const int before = CharacterManager::Instance()->GetPreviousTeamConfig()->OldPlayerLeague;
    const int now = CurrentPlayer::Stat()->League;
    // The popup may outlive this screen, hence WhileAlive. Storing the team config anew inside
    // RefreshImmediate gives the next comparison a fresh starting point.
    const auto afterwards = WhileAlive(this, [this] {
        RateMyAppUtil::Trigger();
        RefreshImmediate();
    });
    if (before < now)
        PlayLeagueUpAnim(afterwards);
    else if (before > now)
        PlayLeagueDownAnim(afterwards);
    // True tells Init to stop. Going from league 3 to 4 plays the rise, from 4 to 3 the fall, and
    // both return true.
    return before != now;
}

void PVPMainController::PlayLeagueUpAnim(Action callback)
{
    if (const auto popup
        = WindowsManager::Open<PVPLeagueLevelUpController>(CM::PVP_LEAGUE_LEVEL_UP_POPUP_TEMPLATE, UILayer::POPUP))
        popup->Init(std::move(callback));
}

void PVPMainController::PlayLeagueDownAnim(Action callback)
{
    if (const auto leagues
        = WindowsManager::Open<PVPLeaguesInfoController>(CM::PVP_LEAGUE_INFO_SCREEN_TEMPLATE, UILayer::POPUP))
        leagues->Init(true, std::move(callback));
}

void PVPMainController::HoldBackWinnings()
{
    if (_config->TrophiesReceived > 0) {
        // The player's stat already includes the winnings: with 1250 trophies of which 30 are new,
        // the text shows 1220 until FlyTrophies counts it up. After a loss or a draw without gain
        // the text stays as it is.
        const int before = CurrentPlayer::Stat()->Trophies - _config->TrophiesReceived;
        _PlayerInfoWidget->GetTrophiesText()->SetText(std::to_string(before));
    }
    const Ptr<ConstantWrapper> constants = Tables()->Constants;
    const int stars = InventoryManager::Instance()->GetQuantity(constants->GetPVPStarChestRecipe());
    // Tells whether the star chest was already full before the match. With 10 stars required, 14
    // held and 3 received, 11 were there before, so no stars fly. With 12 held it was 9, and the 3
    // still fly. RefreshChests passes this number on, which is why it has to come later.
    if (stars - _config->StarsReceived >= constants->GetStarChestRequiredCount())
        _config->StarsReceived = 0;
}

void PVPMainController::Refresh()
{
    ShowPlayer();
    // Before the server has told of a season there is nothing to show or to time; the player's
    // part does not depend on it.
    if (!SeasonInfo())
        return;
    ShowSeason();
    AwaitSeasonEnd();
}

void PVPMainController::ShowPlayer()
{
    const Ptr<UserStat> stat = CurrentPlayer::Stat();
    // Also rewrites the trophy text with the full count, so calling this between HoldBackWinnings
    // and the flight gives the result away early.
    _PlayerInfoWidget->Init();
    // If no sprite is found, the button keeps the icon that it has.
    if (const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + stat->GuildIcon); badge && _GuildsButtonIcon)
        _GuildsButtonIcon->SetSprite(badge);
    if (_PlayerLeagueImage)
        _PlayerLeagueImage->SetSprite(League::Icon(stat->League));
    if (_PlayerLeagueText)
        _PlayerLeagueText->SetText(League::Name(stat->League));
    if (_WinStreakText)
        _WinStreakText->SetText(Format(Localize("ID_17_WINSTREAK"), stat->WinStreak()));
}

void PVPMainController::ShowSeason()
{
    // Not tested for null: Refresh checks it beforehand, and OnSeasonEnded runs from a timer that
    // was started with a season present.
    const Ptr<PVPSeasonInfo> season = SeasonInfo();
    if (_SeasonText)
        _SeasonText->SetText(Format(Localize("ID_17_SEASONENDS"), season->CurrentSeason));
    if (_SoloRank)
        _SoloRank->SetText(RankText(season->UserRank));
    if (_GuildRank)
        _GuildRank->SetText(RankText(season->GuildRank));
}

void PVPMainController::AwaitSeasonEnd()
{
    if (_SeasonTimer)
        _SeasonTimer->Init(static_cast<double>(SeasonInfo()->EndTime), {this, &PVPMainController::OnSeasonEnded}, true);
}

void PVPMainController::OnSeasonEnded()
{
    // Taken before the request, because the answer may replace the current season. If season 12
    // ends and 13 begins, the texts show 13 while the alert still speaks of 12.
    const int ended = SeasonInfo()->CurrentSeason;
    ClientManager::Instance()->UserService()->GetPvpInfo(BusyUntil(this, [this, ended](Ptr<ResponseError> error) {
        // The answer can arrive after the screen has closed. On an error the old season stays on
        // display and the timer is not started again.
        if (error || !IsAlive())
            return;
        ShowPlayer();
        ShowSeason();
        // The server may not have begun the next season yet, and then the timer would expire again at once.
        if (static_cast<double>(SeasonInfo()->EndTime) > CurrentPlayer::ServerTime())
            AwaitSeasonEnd();
        // The alert would get in the way of the tutorial's steps; the repainting above happens in
        // either case.
        if (!FtueManager::Instance()->InTutorial()) {
            Alert::Show({.Title = Format(Localize("ID_17_SEASONS"), ended),
                .Message = Format(Localize("ID_17_9_2_BODY"), ended),
                .UILayer = UILayer::POPUP});
        }
    }));
}

void PVPMainController::RefreshImmediate()
{
    // Has to run while StarsReceived still holds its value, since the star chest is set up with
    // it. The broadcast that follows then brings the count up to date.
    RefreshChests();
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ANIMATE_STAR_CHEST_COUNT);
    CharacterManager::Instance()->StoreOldTeamConfig();
    // With both cleared, a later PlayStarAndTrophyFX finds nothing to fly.
    _config->StarsReceived = 0;
    _config->TrophiesReceived = 0;
}

void PVPMainController::RefreshChests()
{
    // Can be called before Init has supplied a config; no stars are held back then.
    if (_StarChestController)
        _StarChestController->SetUpProgress(_config ? _config->StarsReceived : 0);
    if (_ChestSlotsController)
        _ChestSlotsController->Refresh();
}

void PVPMainController::PlayStarAndTrophyFX()
{
    // Reading and zeroing in one step means that a repeated event does not fly the same winnings
    // twice. Stars and trophies are independent, and both flights may run at once.
    if (std::exchange(_config->StarsReceived, 0) > 0)
        StartRoutine(FlyStars());
    if (std::exchange(_config->TrophiesReceived, 0) > 0)
        StartRoutine(FlyTrophies());
}

Routine PVPMainController::FlyStars()
{
    _StarChestFlyFX->PlayFlyFX(_FlyFXOrigin);
    _starFxPlaying = true;
    // The chest's count is told to move only when the icons have had time to arrive. Tick may stop
    // the effect before that, but it does not stop this routine, so the count still follows.
    co_await Seconds(_FlyFXOrigin->Duration);
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ANIMATE_STAR_CHEST_COUNT);
    _starFxPlaying = false;
}

Routine PVPMainController::FlyTrophies()
{
    _TrophiesFlyFX->PlayFlyFX(_FlyFXOrigin);
    _trophyFxPlaying = true;
    co_await Seconds(_FlyFXOrigin->Duration);
    // Read after the wait, so the text ends on the player's current total, whatever was held back
    // before: from 1220 up to 1250 in the case above.
    const int trophies = CurrentPlayer::Stat()->Trophies;
    RichTextExtension::Animate(_PlayerInfoWidget->GetTrophiesText(), std::to_string(trophies), TrophyCountSeconds);
    _trophyFxPlaying = false;
}

void PVPMainController::Tick()
{
    // The icons would fly over the popup.
    if (WindowsManager::Instance()->ActiveWindows(UILayer::POPUP) == 0)
        return;
    // Clearing the flag along with the test stops each flight once, not on every tick that a popup
    // is open.
    if (std::exchange(_starFxPlaying, false))
        _StarChestFlyFX->StopEC();
    if (std::exchange(_trophyFxPlaying, false))
        _TrophiesFlyFX->StopEC();
}

void PVPMainController::OpenNameSelectScreen()
{
    if (const auto popup
        = WindowsManager::Open<PVPUsernameSelectionPopup>(CM::PVP_USERNAME_SELECT_SCREEN, UILayer::POPUP))
        popup->Init({this, &PVPMainController::OnUsernameConfirmed});
}

void PVPMainController::OnUsernameConfirmed(const std::string& username)
{
    // An empty name means that there is nothing new to show. Otherwise the widget reads the
    // nickname again from the client's user.
    if (!username.empty())
        _PlayerInfoWidget->Init();
}

void PVPMainController::OnClickBattle()
{
    // Full chest slots do not forbid a battle; the player is warned first and can go on from the
    // alert. A layout without chest slots goes straight to the search.
    if (!_ChestSlotsController || !_ChestSlotsController->AreSlotsFull())
        return ShowBattleSearch();
    Alert::Show({.Title = Localize("ID_17_1_PVP_CHEST_FULLSLOTS_TITLE"),
        .Message = Localize("ID_17_1_PVP_CHEST_FULLSLOTS_TEXT"),
        .WindowActions = {WhileAlive(this, [this] { ShowBattleSearch(); })},
        .ButtonInfo = {Localize("ID_BUTTON_PVPBATTLE")},
        .UILayer = UILayer::POPUP});
}

void PVPMainController::OnClickPractice()
{
    // Actions and button labels pair up by position, so the second button needs its empty action.
    // Practice skips the warning about full slots.
    Alert::Show({.Title = Localize("ID_17_1_TRAINING_POPUP_TITLE"),
        .Message = Localize("ID_17_1_TRAINING_POPUP_BODY"),
        .WindowActions = {WhileAlive(this, [this] { OpenSearch(true); }), [] {}},
        .ButtonInfo = {Localize("ID_BUTTON_TRAINING"), Localize("ID_BUTTON_NO")},
        .UILayer = UILayer::POPUP});
}

void PVPMainController::ShowBattleSearch()
{
    // Keeps a second search from being started; OnCancel brings the button back when the search
    // ends without a battle.
    _BattleButton->SetActive(false);
    OpenSearch(false);
}

void PVPMainController::OpenSearch(bool training)
{
    // Practice shares OnCancel although it never hid the battle button; showing it once more
    // changes nothing.
    WindowsManager::Open<PVPFindOpponentController>(CM::PVP_SEARCH_OPPONENT_SCREEN_TEMPLATE, UILayer::POPUP)
        ->Init({this, &PVPMainController::OnCancel}, training);
}

void PVPMainController::OnCancel()
{
    _BattleButton->SetActive(true);
}

void PVPMainController::OnClickRankings()
{
    WindowsManager::Open(CM::LEADERBOARDS_SCREEN_TEMPLATE, UILayer::POPUP);
}

void PVPMainController::OnClickHistory()
{
    const std::string feature = Localize("ID_17_1_BUTTON_HISTORY");
    Alert::Show(
        {.Title = feature, .Message = Format(Localize("ID_FEATURE_COMING_SOON"), feature), .UILayer = UILayer::POPUP});
}

void PVPMainController::OnClickPrizes()
{
    if (const auto prizes
        = WindowsManager::Open<RodevovErezRewardsController>(CM::PVP_SEASON_REWARDS_TEMPLATE, UILayer::POPUP))
        prizes->SetRewardsType(RankRewardsType::PVP);
}

void PVPMainController::OnClickGuilds()
{
    Destinations::GoToGuilds();
}

void PVPMainController::OnClickLeagueBanner()
{
    // Opened just to look: no fall is played, unlike in PlayLeagueDownAnim, and nothing has to
    // follow.
    if (const auto leagues
        = WindowsManager::Open<PVPLeaguesInfoController>(CM::PVP_LEAGUE_INFO_SCREEN_TEMPLATE, UILayer::POPUP))
        leagues->Init(false, {});
}

void PVPMainController::OnClickInfo()
{
    EventInfoPopupController::Open("event_pvp");
}

void PVPMainController::QuitPVP()
{
    Destinations::GoToHub();
}

}  // namespace UI
