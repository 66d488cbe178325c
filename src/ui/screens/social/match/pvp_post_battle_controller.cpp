/*
 * Fills the window shown once a match is over, then reveals its contents step by step. Init takes
 * the results, fills both player plates, reports the ranks, sets the trophy and chest texts and
 * last starts ShowResults, a routine that waits for one animation before it begins the next. Init
 * also stores the stars and trophies received, which OnClickContinue later hands to the mode that
 * follows. The battle's own mode data is read from the game mode manager, both for the trophy note
 * and for the choice of that next mode.
 */
#include "ui/screens/social/match/pvp_post_battle_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/report_info.h"
#include "app/modes/battle_mode_data.h"
#include "app/modes/guild_mode_config.h"
#include "app/modes/pvp_mode_config.h"
#include "app/rating/rate_my_app_util.h"
#include "app/recording/replay_manager.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "client/services/pvp_service.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/social/chests/pvp_chest_recipe.h"
#include "ui/screens/social/match/pvp_post_battle_player_widget.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// The result may be null, so both callers test it before they read a field.
Ptr<BattleModeData> CurrentBattle()
{
    return GameModeManager::Instance()->CurrentModeData.As<BattleModeData>();
}

// The trophies won are added to the player's count before it reaches the plate: 1200 with a gain
// of 30 is passed on as 1230. The opponent's call leaves the default of 0, so that count goes on
// unchanged.
void ShowSide(PVPPostBattlePlayerWidget& widget, const PlayerInfo& player, bool won, int stars,
    const std::string& heroId, int trophiesWon = 0)
{
    widget.Init(won, player.Nickname, player.GuildId, player.GuildIcon, stars, heroId, player.Trophies + trophiesWon);
}

void ReportRanks(const PVPResultsConfig& results)
{
    // The guild's total and position come with the server's answer; without one only the personal
    // rank below is reported.
    if (const Ptr<PVPMatchCompleteResponse>& answer = results.matchResponse) {
        AnalyticsManager::ReportRankEvent({.rank_type = "pvp_guild",
            .rank_minor_balance = answer->GuildTotalScore,
            .rank_major_balance = answer->GuildPosition});
    }
    const Ptr<UserStat> stat = CurrentPlayer::Stat();
    const auto before = CharacterManager::Instance()->GetPreviousTeamConfig();
    // The league change is the present league less the one stored with the previous team, so 5
    // after 4 gives 1. With no stored team there is nothing to compare, and the change is reported
    // as 0.
    AnalyticsManager::ReportRankEvent({.rank_type = "pvp",
        .rank_minor_change = results.TrophyDelta,
        .rank_major_change = before ? stat->League - before->OldPlayerLeague : 0,
        .rank_minor_balance = stat->Trophies,
        .rank_major_balance = stat->League});
}

}  // namespace

void PVPPostBattleController::Describe(base::Type<PVPPostBattleController>& type)
{
    using Self = PVPPostBattleController;
    // Only the two player widgets may be left unbound, and Init returns early without them. The
    // other fields are used with no test for null.
    type.Base<WindowController>()
        .Field("_ReceivedTrophies", &Self::_ReceivedTrophies)
        .Field("_ReceivedEssence", &Self::_ReceivedEssence)
        .OptionalField("_PlayerWidget", &Self::_PlayerWidget)
        .OptionalField("_OpponentWidget", &Self::_OpponentWidget)
        .Field("_RewardGroup", &Self::_RewardGroup)
        .Field("_RewardChest", &Self::_RewardChest)
        .Field("_ChestGlow", &Self::_ChestGlow)
        .Field("_ChestName", &Self::_ChestName)
        .Field("_LeagueText", &Self::_LeagueText)
        .Field("_ContinueButton", &Self::_ContinueButton)
        .Field("_Background", &Self::_Background)
        .Field("_TrophyAnimation", &Self::_TrophyAnimation)
        .Field("_ChestAnimation", &Self::_ChestAnimation)
        .Field("_CannotLoseText", &Self::_CannotLoseText)
        .Field("_DecidedText", &Self::_DecidedText)
        .Field("_ViewReplayButton", &Self::_ViewReplayButton)
        .Method("OnClickContinue", &Self::OnClickContinue)
        .Method("OnClickViewReplay", &Self::OnClickViewReplay);
}

void PVPPostBattleController::Init(const Ptr<PVPResultsConfig>& resultsConfig)
{
    // Both plates are needed, as ShowResults waits for the stars of each; without them nothing is
    // filled or started.
    if (!resultsConfig || !_PlayerWidget || !_OpponentWidget)
        return;

    const PVPResultsConfig& results = *resultsConfig;
    // When no sprite is found for the scene, the background keeps the picture it already has.
    if (const auto arena = UIManager::LoadSprite(CM::PVP_ICONS_DIR + results.sceneID))
        _Background->SetSprite(arena);
    _starsReceived = results.StarsReceived;

    const auto match = ClientManager::Instance()->PVPService();
    // The match found the player with the trophies from before it; beside the trophies won, the plate counts them.
    ShowSide(
        *_PlayerWidget, *match->PCInfo, results.win, results.playerStars, results.playedCharId, results.TrophyDelta);
    ShowSide(*_OpponentWidget, *match->OpponentInfo, !results.win, results.opponentStars, results.opponentCharId);
    ReportRanks(results);
    // Who saw their own battle end otherwise learns why the screen says what it does.
    _DecidedText->SetActive(results.decidedByOpponent);

    ShowTrophies(results.TrophyDelta);
    _ReceivedEssence->SetText("0");
    // The order of the test matters: the answer is dereferenced only when there is one. The reward
    // group is hidden both without an answer and when the answer yields no chest.
    if (!results.matchResponse || !SetUpRewardChest(*results.matchResponse))
        _RewardGroup->SetActive(false);
    // Has to follow the two ShowSide calls, since the routine animates the star counts that they
    // store in the widgets.
    StartRoutine(ShowResults());
}

void PVPPostBattleController::ShowTrophies(int delta)
{
    // A loss is stored as 0, while the text still shows it: -12 is written as "-12" in the "bad"
    // colour but kept as 0, and 30 is written as "+30" and kept as 30. The minus sign comes from
    // to_string, so only the plus is added by hand.
    _trophiesReceived = std::max(delta, 0);
    _ReceivedTrophies->SetText((delta > 0 ? "+" : "") + std::to_string(delta));
    // A delta of 0 is white and never looks in the theme; for other values the theme has to define
    // "good" and "bad", because value() is taken without a test.
    _ReceivedTrophies->SetColor(
        delta == 0 ? Color::White : engine::Theme::FindColor(delta > 0 ? "good" : "bad").value());

    const Ptr<BattleModeData> battle = CurrentBattle();
    // The note belongs to a match that left the trophies unchanged, other than a friendly one,
    // where that is expected. Missing battle data counts as not friendly.
    _CannotLoseText->Object()->SetActive(delta == 0 && !(battle && battle->IsFriendlyPVP));
}

bool PVPPostBattleController::SetUpRewardChest(const PVPMatchCompleteResponse& matchResponse)
{
    // A missing list is logged, unlike the empty list below, which is an ordinary outcome.
    if (!matchResponse._drops) {
        base::LogWarning("PVP Match response drop is null.");
        return false;
    }
    // A defeat wins nothing, and its answer says so with an empty list.
    const List<Ptr<IConsumable>> drops = matchResponse.Drops();
    if (drops.IsEmpty())
        return false;
    const std::string prefix = Tables()->Constants->GetPVPChestRecipePrefix();
    // Null entries are skipped, and the first ID that begins with the configured prefix is taken,
    // even if several do.
    const auto chest = drops.Find([&](const auto& drop) { return drop && drop->GetID().starts_with(prefix); });
    if (!chest) {
        base::LogWarning("Could not find chest recipe in the drops.");
        return false;
    }
    // The match is case-sensitive and may fall anywhere in the ID.
    if (chest->GetID().find("gold") != std::string::npos)
        RateMyAppUtil::Flag();

    const PVPChestRecipe recipe(chest->GetID());
    // Decides how the chest is presented: one that was received glows and shows its plain name,
    // while one that was not keeps its picture but gets the explanation in front of the name.
    const bool received = matchResponse.DropsRewarded;
    _RewardChest->SetSprite(recipe.Icon());
    _LeagueText->SetText("League " + recipe.League);
    _ChestGlow->SetActive(received);
    _ChestName->SetText((received ? "" : "Slots full! You could have received: ") + chest->GetLocalizedName());
    return true;
}

// Hides the later parts first, then brings them in over many frames. It waits for the trophy clip
// to end but not for the chest clip, so the continue button appears while the chest is still
// moving.
Routine PVPPostBattleController::ShowResults()
{
    _TrophyAnimation->Object()->SetActive(false);
    _ChestAnimation->Object()->SetActive(false);
    _ContinueButton->Object()->SetActive(false);
    _ViewReplayButton->SetActive(false);

    co_await RevealStars(_PlayerWidget);
    co_await RevealStars(_OpponentWidget);

    _TrophyAnimation->Object()->SetActive(true);
    _TrophyAnimation->Play();
    while (_TrophyAnimation->IsPlaying())
        co_await NextFrame();

    _ChestAnimation->Object()->SetActive(true);
    _ChestAnimation->Play();
    _ContinueButton->Object()->SetActive(true);
}

Routine PVPPostBattleController::RevealStars(Ref<PVPPostBattlePlayerWidget> player)
{
    // The flag is shared by the routine and the callback, so it stays valid whichever of them is
    // released first. If the callback runs at once, as it does for a widget without a star rating,
    // the loop ends without waiting a frame.
    const auto revealed = std::make_shared<bool>();
    player->AnimateStars([revealed] { *revealed = true; });
    while (!*revealed)
        co_await NextFrame();
}

void PVPPostBattleController::OnClickContinue()
{
    // Passed to SetMode as a callback that may run later, hence the guard around the captured
    // window.
    const auto close = WhileAlive(this, [this] { Close(); });
    // A battle entered from guild mode leads back there with a fresh config, and the stars and
    // trophies are not passed on. In other cases, including missing battle data, the PVP mode gets
    // both numbers.
    if (const Ptr<BattleModeData> battle = CurrentBattle(); battle && battle->PrevModeType == GameModeType::GuildMode)
        return GameModeManager::Instance()->SetMode(GameModeType::GuildMode, New<GuildModeConfig>(), close);

    const auto config = New<PVPModeConfig>();
    config->StarsReceived = _starsReceived;
    config->TrophiesReceived = _trophiesReceived;
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, config, close);
}

void PVPPostBattleController::OnClickViewReplay()
{
    // With no preview available the click does nothing.
    if (ReplayManager::IsPreviewAvailable())
        ReplayManager::PreviewRecording();
}

}  // namespace UI
